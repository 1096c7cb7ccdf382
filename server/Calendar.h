#pragma once

#include <cstdint>
#include <string>

namespace vexhold::server {

constexpr std::int64_t kHour = 60 * 60;
constexpr std::int64_t kDay = 24 * kHour;

/// A moment as "YYYY-MM-DD HH:MM:SS". Such texts sort as their moments do.
std::string localDateTime(std::int64_t moment);
std::string gmtDateTime(std::int64_t moment);

}  // namespace vexhold::server
