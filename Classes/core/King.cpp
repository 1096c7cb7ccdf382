/*
 * Shows the king by looping one named animation for each of five poses. `create` and `kingImgChg`
 * define the animations of a costume, and the pose methods then find them by `kingno`, so that
 * member must be set before a pose is asked for. The bubbles for gold and experience are child
 * sprites that remove themselves.
 */
#include "core/King.h"

#include <fmt/printf.h>

#include "core/ui/Cues.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kIdle = 1;
constexpr int kPanicking = 4;
constexpr int kDefeated = 5;

// Costume 3 gives "king03_1.png" when idle but "king01_5.png" when defeated. The animation's name
// keeps the costume even then: "king_03_act5".
std::string frame(int kind, int pose) {
    // He is beaten out of any costume.
    return fmt::sprintf("king%02d_%d.png", pose == kDefeated ? 1 : kind, pose);
}

std::string animation(int kind, int pose) {
    return fmt::sprintf("king_%02d_act%d", kind, pose);
}

}  // namespace

Ref<King> King::create(int kind) {
    kind = pictured(kind);
    fmt::print("kingno={}\n", kind);
    auto king = showing<King>(frame(kind, kIdle));
    if (king) definePoses(kind);
    return king;
}

void King::definePoses(int kind) {
    for (int pose = kIdle; pose <= kDefeated; ++pose) {
        // Both frames are the same picture, so a pose stays still while it loops.
        define(animation(kind, pose), frame(kind, pose), frame(kind, pose), 0.5f);
    }
}

void King::kingMove(int act) {
    // Panic and defeat have methods of their own, so 4 and 5 count as unknown numbers here and
    // give the idle pose.
    const bool isPose = act >= kIdle && act < kPanicking;
    if (isPose) stopAllActions();
    loop(animation(kingno, isPose ? act : kIdle));
}

void King::kingPanic() {
    hop(0.3f, 5, 3);
    loop(animation(kingno, kPanicking));
}

void King::kingDead() {
    stopAllActions();
    loop(animation(kingno, kDefeated));
}

void King::kingPop(int gold, int exp) {
    const Action floatAway = act::sequence({act::moveBy(0.5f, {0, 10}), act::removeSelf()});
    if (gold != 0) addBubble(fmt::sprintf("+%dG", gold), {200, 60, 60}).runAction(floatAway);
    if (exp != 0) {
        Sprite& bubble = addBubble(fmt::sprintf("+%dex", exp), {60, 60, 200});
        // Both bubbles start at the same spot. The delay of 1 outlasts the 0.5 for which the gold
        // one floats, so they do not overlap.
        ui::showAfter(bubble, 1, {floatAway});
    }
}

Sprite& King::addBubble(const std::string& text, Color color) {
    const bool headIsLow = kingno == 9 || kingno == 11;
    const Point overhead{contentSize().width / 2, contentSize().height - (headIsLow ? 9 : 0)};
    Sprite& bubble = add(Sprite::create("fukidashi2.png"), {.at = overhead});
    const Point baseline = bubble.contentSize().centre() + Point{0, -2};
    bubble.add(Label::create(text, {.size = 12, .bold = true}), {.at = baseline, .anchor = anchor::bottom})
        .setColor(color);
    return bubble;
}

void King::kingImgChg(int kind) {
    // Later poses build their animation names from `kingno`, so it has to change together with the
    // picture.
    kingno = kind;
    definePoses(kind);
    setPicture(frame(kind, kIdle));
}

}  // namespace vexhold
