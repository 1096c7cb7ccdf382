#pragma once

#include "core/DB.h"
#include "core/Deed.h"
#include "core/Sql.h"

/// For the sources of `DB` only: the open deed's connection to the player's file, or outside a deed one that
/// reports its writes as stray, and a fresh connection to the master file.
namespace vexhold {

inline sql::Connection playerFile() {
    return Deed::isOpen() ? deed::playerFile() : deed::readingFile();
}

inline sql::Connection masterFile() {
    return sql::Connection(basedb_file_name);
}

}  // namespace vexhold
