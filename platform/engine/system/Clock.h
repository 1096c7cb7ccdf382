#pragma once

#include <ctime>

/// The one calendar clock. Date strings, random seeds and database stamps all come from it, so stopping
/// it makes a whole game repeatable. Any thread may use it.
namespace engine::clock {

/// Whole seconds since 1970.
std::time_t now();

/// Detaches the clock from the machine's: it reads `time` until it is advanced or set again.
void set(std::time_t time);

/// Moves a clock that has been set, forwards or backwards.
void advance(double seconds);

/// Follows the machine's clock again.
void useSystemTime();

}  // namespace engine::clock
