#pragma once

#include "core/DB.h"
#include "core/Deed.h"
#include "core/Sql.h"

/// For the sources of `DB` only: a fresh connection to either file, or the open deed's to the player's.
namespace vexhold {

inline sql::Connection playerFile() {
    if (deed::isOpen()) return deed::playerFile();
    return sql::Connection(db_file_name);
}

inline sql::Connection masterFile() {
    return sql::Connection(basedb_file_name);
}

}  // namespace vexhold
