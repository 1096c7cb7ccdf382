/*
 * Keeps the floors in one column in which floor n sits at (n - shown) times the window height, so
 * the shown one is at 0. `layOut` has to come before `build`, which fills slots that must already
 * exist. Buttons and swipes both end in `moveFloor`, which shifts the built floors together,
 * updates `shown` and redraws the selector. Until its timer runs out, `moving` turns further
 * scrolls away.
 */
#include "castle/combat/FloorStack.h"

#include "castle/combat/Effects.h"
#include "core/Common.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

// Floors are children of the same screen and carry their number as tag, so these tags stay clear
// of them as long as there are fewer than 60 floors.
enum SelectorTag { kAboveTag = 60, kShownTag, kBelowTag, kUpTag, kDownTag, kFrameTag };

constexpr float kScrollSeconds = 0.6f;
constexpr float kSwipeLength = 30;

}  // namespace

void FloorStack::layOut(int floorCount, int firstShown, int zOrder) {
    // A negative count becomes zero first, since the cast to an unsigned size would turn it into a
    // huge one.
    nodes.resize(static_cast<std::size_t>(std::max(0, floorCount)));
    shown = firstShown;
    z = zOrder;
}

Node& FloorStack::build(int floorNo, std::string_view throne) {
    // A reference to the slot, so the assignment below also replaces the node in the vector. `at`
    // throws for a number outside 1 to `maxFloor()`.
    Ref<Node>& floor = nodes.at(static_cast<std::size_t>(floorNo - 1));
    if (floor) floor->removeFromParent();
    floor = make<Layer>();
    // With floor 2 shown on a 480-point screen, floor 3 goes to y 480, just out of sight above.
    screen.add(floor, {.at = {0, (floorNo - shown) * plan.height()}, .z = z, .tag = floorNo});

    const std::string wall = throne.empty() ? fmt::format("pole{}.png", floorNo) : "pole.png";
    floor->add(Sprite::create(wall), {.at = {plan.width / 2, plan.height() + 40}, .anchor = anchor::top});
    if (!throne.empty() || floorNo < maxFloor()) {
        floor->add(Sprite::create(throne.empty() ? "step.png" : throne),
                   {.at = plan.stairs(), .anchor = anchor::bottom});
    }
    return *floor;
}

Node* FloorStack::node(int floorNo) const {
    return floorNo >= 1 && floorNo <= maxFloor() ? nodes[static_cast<std::size_t>(floorNo - 1)].get()
                                                 : nullptr;
}

// Wraps at both ends: of four floors, 1 lies above 4 and 4 lies below 1.
int FloorStack::neighbour(bool above) const {
    if (above) return shown == maxFloor() ? 1 : shown + 1;
    return shown == 1 ? maxFloor() : shown - 1;
}

void FloorStack::makeFloorTab() {
    if (maxFloor() <= 1) return;
    // The selector is rebuilt after each move, so the old plates must go first or they would pile
    // up. The button menu has no tag and is reached through `buttons` instead.
    for (const int tag : {kAboveTag, kShownTag, kBelowTag, kFrameTag}) screen.removeChildByTag(tag);
    if (buttons) buttons->removeFromParent();

    // Under the ticker's band, which would hide the up button: that is the highest part, 16 points above
    // its middle.
    const auto belowTop = [this](float distance) {
        // On a 480-point screen a distance of 16 gives y 480 - 94 - 2 - 16 = 368.
        return Point{plan.width - 34, plan.height() - effects::kTickerFoot - 2 - distance};
    };
    const auto plate = [&](int floorNo, float distance, int tag) {
        screen.add(Sprite::create(fmt::format("floor{}.png", floorNo)),
                   {.at = belowTop(distance), .z = 11, .tag = tag});
    };
    plate(neighbour(true), 32, kAboveTag);
    plate(shown, 52, kShownTag);
    plate(neighbour(false), 72, kBelowTag);
    // Lies over the middle plate, and is also the area in which `beginSwipe` accepts a touch.
    screen.add(Sprite::create("floorselect.png"), {.at = belowTop(52), .z = 12, .tag = kFrameTag});

    buttons = Menu::create();
    screen.add(buttons, {.at = Point{}, .z = 13});
    const auto button = [&](std::string_view picture, bool up, float distance, int tag) {
        buttons->add(ui::button(
                         ui::Face{picture}.shifted(), [this, up] { pushFloorTabBtn(up); }, tag),
                     {.at = belowTop(distance)});
    };
    button("floorselect_button1.png", true, 16, kUpTag);
    button("floorselect_button2.png", false, 82, kDownTag);
}

void FloorStack::pushFloorTabBtn(bool up) {
    // `moveFloor` checks this too, but here it also keeps a tap during a scroll silent.
    if (moving) return;
    Common::soundData(Sound::Select);
    moveFloor(up);
}

void FloorStack::moveFloor(bool up) {
    if (moving || maxFloor() <= 1) return;
    moving = true;
    const int next = neighbour(up);
    // A relative move, so that a quake shaking a floor meanwhile leaves it where it belongs.
    const Action scroll = act::moveBy(kScrollSeconds, {0, (shown - next) * plan.height()});
    // Going up from floor 1 at 568 points shifts the floors by (1 - 2) * 568 = -568, that is,
    // down. Going round from floor 4 to floor 1 shifts them up three heights in the same 0.6
    // seconds.
    for (const auto& floor : nodes) {
        if (floor) floor->runAction(scroll);
    }
    screen.after(kScrollSeconds, [this] { endFloorMove(); });
    // Must follow the distance worked out above, which needs the old value, and precede
    // `makeFloorTab`, which reads the new one.
    shown = next;
    makeFloorTab();
}

void FloorStack::showTopFloor() {
    shown = maxFloor();
    for (const auto& floor : nodes) {
        // A scroll still running would go on adding its relative shift to the absolute move that
        // follows. All floors have to be built by now.
        floor->stopAllActions();
        floor->runAction(act::moveTo(0.1f, {0, (floor->tag() - shown) * plan.height()}));
    }
    makeFloorTab();
}

bool FloorStack::beginSwipe(Point at) {
    const Node* frame = screen.child(kFrameTag);
    // A single floor has no frame, so no swipe ever starts there.
    if (frame && frame->boundingBox().contains(at)) swipe = {at, at};
    return swipe.has_value();
}

void FloorStack::continueSwipe(Point at) {
    if (swipe) swipe->last = at;
}

void FloorStack::endSwipe() {
    if (!swipe) return;
    const float rise = swipe->last.y - swipe->start.y;
    swipe.reset();
    // The floors follow the finger: a drag downwards gives a negative rise and brings in the floor
    // above. A movement of 30 points or less counts as no swipe.
    if (std::abs(rise) > kSwipeLength) moveFloor(rise < 0);
}

}  // namespace vexhold
