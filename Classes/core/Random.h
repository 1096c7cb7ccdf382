#pragma once

#include <functional>

/// All of the game's chance comes from here, one `lrand48` a draw, so that a seed replays a game.
namespace vexhold::draw {

/// Seeds the generator with the clock's seconds, as most screens do when they are built.
void reseed();

/// A value from 0 to 1 in single precision. Rounding can make it exactly 1.
float unit();

/// One of `count` outcomes, from 0 to count - 1. It always uses up one draw; no outcomes give 0.
int below(int count);

/// Replaces the generator for as long as it lives, so that a test can decide the draws.
class Override {
public:
    explicit Override(std::function<float()> source);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    std::function<float()> previous;
};

}  // namespace vexhold::draw
