#pragma once

#include "core/DB.h"
#include "core/Sql.h"

/// For the sources of `DB` only: a fresh connection to either file.
namespace vexhold {

inline sql::Connection playerFile() {
    return sql::Connection(db_file_name);
}

inline sql::Connection masterFile() {
    return sql::Connection(basedb_file_name);
}

}  // namespace vexhold
