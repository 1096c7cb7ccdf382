/*
 * Keeps the time as an atomic count of microseconds, with the lowest possible value meaning that
 * the machine's clock is followed. Fractions add up: four advances of 0.25 make one second.
 */
#include "engine/system/Clock.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::clock {
namespace {

constexpr std::int64_t kTicksPerSecond = 1'000'000;
constexpr std::int64_t kSystemTime = std::numeric_limits<std::int64_t>::min();

std::atomic<std::int64_t>& ticks() {
    static std::atomic<std::int64_t> value{kSystemTime};
    return value;
}

}  // namespace

std::time_t now() {
    const std::int64_t value = ticks();
    return value == kSystemTime ? std::time(nullptr) : value / kTicksPerSecond;
}

void set(std::time_t time) {
    ticks() = time * kTicksPerSecond;
}

void advance(double seconds) {
    // A clock that still follows the machine is first stopped at the present second.
    if (ticks() == kSystemTime) set(now());
    ticks() += std::llround(seconds * kTicksPerSecond);
}

void useSystemTime() {
    ticks() = kSystemTime;
}

}  // namespace engine::clock
