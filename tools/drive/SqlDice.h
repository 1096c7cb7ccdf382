#pragma once

#include <cstdint>

namespace vexhold::drive {

/// The lottery and the hints are picked by SQL's `random()`, which SQLite seeds from the operating system.
/// From this call on, every connection of the process takes those numbers from `seed` instead.
void seedSqlRandom(std::uint64_t seed);

}  // namespace vexhold::drive
