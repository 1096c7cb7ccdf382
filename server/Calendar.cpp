/*
 * Turns seconds since the Unix epoch into text, in the host's time zone or in UTC.
 */
#include "server/Calendar.h"

#include <fmt/chrono.h>

namespace vexhold::server {

std::string localDateTime(std::int64_t moment) {
    return fmt::format("{:%F %T}", fmt::localtime(moment));
}

std::string gmtDateTime(std::int64_t moment) {
    return fmt::format("{:%F %T}", fmt::gmtime(moment));
}

}  // namespace vexhold::server
