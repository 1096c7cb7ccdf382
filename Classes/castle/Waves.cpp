/*
 * Turns the level and the effects in force into the pace, the size and the candidates of a wave.
 */
#include "castle/Waves.h"

#include <algorithm>

#include "core/Random.h"

namespace vexhold::waves {

namespace {

constexpr float kShortestInterval = 5;

float baseInterval(int level) {
    if (level < 10 || level > 100) return 16;
    return level < 40 ? 15 : level < 70 ? 14 : level < 90 ? 13 : 12;
}

}  // namespace

// At level 50, hurried, with 3 lures: 14 / 2 - 3 = 4, raised to 5.
float arrivalInterval(int level, bool hurried, int lures) {
    return std::max(kShortestInterval, baseInterval(level) / (hurried ? 2 : 1) - static_cast<float>(lures));
}

int size(int level) {
    const int least = level < 20 ? 1 : level < 60 ? 2 : 3;
    // Levels 20 to 39 always give 2, and 60 upwards always 3, but the draw is still made.
    return std::max(least, 1 + draw::below(level < 40 ? 2 : 3));
}

Candidates choose(const Omens& omens) {
    using enum HeroFilter;
    // Drawn before the rumour is looked at, so that every path uses one draw.
    const bool lucky = draw::below(10) == 1;
    const int level = omens.charm ? 100 : omens.level;
    if (omens.kidnapRumour) return {level, omens.charm ? GoodOrExtra : RegularGoodOrExtra};
    if (omens.superHeroes || lucky) return {level, omens.charm ? Any : RegularOrExtra};
    return {level, omens.charm ? RegularOrSpecial : Regular};
}

}  // namespace vexhold::waves
