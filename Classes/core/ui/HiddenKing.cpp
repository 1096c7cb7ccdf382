/*
 * Runs a king who is a menu with a single button, so a tap reaches the handler given by the
 * screen. His movements are queued actions, while his cover is consulted afresh at each touch.
 * `surrender` leads to `award`, which leads to `greet`, where `role.found` is set.
 */
#include "core/ui/HiddenKing.h"

#include <fmt/printf.h>

#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"

namespace vexhold::ui {

using namespace engine;

namespace {

constexpr float kPeekHeight = 80;

std::string pose(int costume, int number) {
    return fmt::sprintf("king%02d_%d.png", costume, number);
}

}  // namespace

HiddenKing::HiddenKing(const Role& role, Handler onTap)
    : role(role),
      figure(&add(button({pose(role.costume, 1), pose(role.costume, role.pressedPose)}, std::move(onTap)))) {}

void HiddenKing::rise(float height) {
    runAction(act::sequence({act::moveBy(2, {0, height}), act::jumpBy(1, {}, 10, 5)}));
}

// Reads the present height as the hiding place, so he must be positioned first. With no linger a
// round takes 12.4 seconds.
void HiddenKing::peek(float linger) {
    hidingHeight = position().y;
    figure->setAnchor(anchor::top);
    runAction(act::forever(act::sequence({act::delay(10), act::moveBy(2, {0, kPeekHeight}),
                                          act::delay(linger), act::moveBy(0.4f, {0, -kPeekHeight})})));
}

void HiddenKing::hideBehind(const Node& node) {
    // Held weakly: once the cover is destroyed or off the stage, he can be tapped everywhere.
    cover = weakTo(node);
}

bool HiddenKing::isHiddenAt(Point world) const {
    const auto hiding = cover.lock();
    return hiding && hiding->isOnStage() && hiding->isHitAt(world);
}

bool HiddenKing::onTouchBegan(const Touch& touch) {
    // He is offered a touch before the popup or bar that hides him, which would otherwise give him away.
    return !isHiddenAt(touch.location) && Menu::onTouchBegan(touch);
}

// This and `pressableAt` must apply the same test as `onTouchBegan`, or he would answer for a spot
// where a tap does not count.
bool HiddenKing::claimsTouchAt(Point world) const {
    return !isHiddenAt(world) && Menu::claimsTouchAt(world);
}

const Node* HiddenKing::pressableAt(Point world) const {
    return isHiddenAt(world) ? nullptr : Menu::pressableAt(world);
}

void HiddenKing::greet() {
    Common::soundData(Sound::Revival);
    addSpeechBubble(*figure, std::string(role.words), role.bubbleGap);
    const Deed deed;
    role.found.set(true);
}

void HiddenKing::award() {
    // The costume, its entry in the encyclopedia and the mark that it was won land together.
    const GuardedWrite guard(Guard::Param);
    DB::regKingListData(role.costume);
    DB::setZukanList(role.costume, ZukanType::King);
    greet();
}

void HiddenKing::surrender() {
    // `award` sets this mark through `greet`, so a second call does nothing.
    if (role.found.get()) return;
    // Ends the endless peeking, which would otherwise go on moving him during the walk to the
    // centre.
    stopAllActions();
    // The target is a fixed place, `kPeekHeight` above the height that `peek` stored, so it does
    // not matter at which point of a peek he was stopped. The prize below is given at once,
    // without waiting for these steps.
    runAction(act::sequence({act::moveTo(0.4f, {windowCentre().x, hidingHeight + kPeekHeight}),
                             act::delay(10), act::removeSelf()}));
    award();
}

}  // namespace vexhold::ui
