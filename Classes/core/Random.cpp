/*
 * Draws numbers from the seeded generator, or from a replacement source while one is set. Since
 * below draws through unit, a replacement decides both.
 */
#include "core/Random.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/system/Clock.h"

namespace vexhold::draw {
namespace {

std::function<float()>& replacement() {
    static std::function<float()> source;
    return source;
}

}  // namespace

void reseed() {
    srand48(engine::clock::now());
}

float unit() {
    if (replacement()) return replacement()();
    return static_cast<float>(lrand48()) * 0x1p-31f;
}

int below(int count) {
    const double scaled = unit() * static_cast<float>(count);
    // With a count of 10, a draw of exactly 1 scales to 10 and is clamped to 9. The inner max
    // keeps the upper bound from falling under 0 when the count is 0.
    return static_cast<int>(std::clamp(scaled, 0.0, std::max(count - 1.0, 0.0)));
}

Override::Override(std::function<float()> source)
    : previous(std::exchange(replacement(), std::move(source))) {}

Override::~Override() {
    replacement() = std::move(previous);
}

}  // namespace vexhold::draw
