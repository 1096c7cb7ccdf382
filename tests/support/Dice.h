#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "core/Random.h"

namespace vexhold::test {

/// Decides the game's draws while it lives: `Dice dice({{3, 10}, {49, 50}})` gives 3 among 10 and then 49
/// among 50. A draw too many or too few fails the test, which is how the order of draws is pinned.
class Dice {
public:
    struct Roll {
        int value;
        int among;
    };
    using Rolls = std::deque<Roll>;

    explicit Dice(Rolls rolls = {}) : rolls(std::move(rolls)), source([this] { return next(); }) {}
    ~Dice() { EXPECT_TRUE(rolls.empty()) << rolls.size() << " draws were not made"; }

private:
    float next() {
        if (rolls.empty()) {
            // Throwing also ends a loop that would draw for ever.
            throw std::logic_error("a draw too many");
        }
        const Roll roll = rolls.front();
        rolls.pop_front();
        return (static_cast<float>(roll.value) + 0.5f) / static_cast<float>(roll.among);
    }

    Rolls rolls;
    draw::Override source;
};

}  // namespace vexhold::test
