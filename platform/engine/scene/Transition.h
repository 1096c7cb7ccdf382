#pragma once

namespace engine {

class Canvas;
class Node;

/// How one scene gives way to the next. The default is a plain cut.
struct Transition {
    enum class Kind { Cut, Flip, TurnOffTiles };

    Kind kind = Kind::Cut;
    float seconds = 0;

    /// The old scene turns about its upright axis and shows the new one on its back.
    static Transition flip(float seconds) { return {Kind::Flip, seconds}; }

    /// The old scene goes out tile by tile, uncovering the new one.
    static Transition turnOffTiles(float seconds) { return {Kind::TurnOffTiles, seconds}; }

    /// Draws the moment `progress` (0 to 1) of the change.
    void draw(Canvas& canvas, Node& from, Node& to, float progress) const;
};

}  // namespace engine
