#pragma once

#include "server/Calendar.h"
#include "server/Database.h"

namespace vexhold::server {

/// What the clock check and the migration scripts answer while the operator has closed the server.
constexpr const char* kMaintenanceReply = "-9999";

inline bool underMaintenance(Database& db, std::int64_t now) {
    return db.first("SELECT 1 FROM maintenance WHERE starts <= ?1 AND ?1 < ends", {localDateTime(now)})
        .has_value();
}

}  // namespace vexhold::server
