#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "castle/combat/Paths.h"
#include "engine/scene/Node.h"

namespace vexhold {

/// The floors of a castle or a hunting ground: window-sized nodes, one above the other, of which the player
/// sees one at a time, and the selector in the top right corner that scrolls between them. The nodes are
/// children of the screen that owns the stack, tagged with their floor number.
class FloorStack {
public:
    FloorStack(engine::Node& screen, FloorPlan plan) : screen(screen), plan(plan) {}

    /// Sets how many floors there are, which is shown and their z order. None is built yet.
    void layOut(int floorCount, int firstShown, int zOrder);

    /// Puts a new floor in its place, instead of an earlier one of that number. A floor with a `throne`
    /// (a picture) is the throne room; any other gets its own wall and, below the top, the stairs.
    engine::Node& build(int floorNo, std::string_view throne = {});

    /// Null for a floor that does not exist or is not built yet.
    engine::Node* node(int floorNo) const;
    int maxFloor() const { return static_cast<int>(nodes.size()); }
    int shownFloor() const { return shown; }
    /// Whether a scroll is running.
    bool floorMoving() const { return moving; }

    /// Builds the selector, or builds it again. A single floor has none.
    void makeFloorTab();
    /// Scrolls one floor on, round from the top to the bottom and back. Ignored during a scroll.
    void moveFloor(bool up);
    /// Rushes to the top floor, from wherever a scroll or a quake has left the floors.
    void showTopFloor();

    // The screen passes its touches on, so that a swipe over the selector scrolls too.

    /// Returns whether the touch is on the selector.
    bool beginSwipe(engine::Point at);
    void continueSwipe(engine::Point at);
    void endSwipe();

private:
    struct Swipe {
        engine::Point start;
        engine::Point last;
    };

    int neighbour(bool above) const;
    void pushFloorTabBtn(bool up);
    void endFloorMove() { moving = false; }

    engine::Node& screen;
    FloorPlan plan;
    std::vector<engine::Ref<engine::Node>> nodes;  ///< Floor 1 first.
    engine::Ref<engine::Node> buttons;
    std::optional<Swipe> swipe;
    int shown = 1;
    int z = 0;
    bool moving = false;
};

}  // namespace vexhold
