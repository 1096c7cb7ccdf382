/*
 * Stores, loops and interrupts the animations of pieces. A missing picture, animation or child
 * leaves things as they are.
 */
#include "core/Piece.h"

#include "engine/actions/Actions.h"

namespace vexhold {

using namespace engine;

void Piece::define(const std::string& animation, const std::string& first, const std::string& second,
                   float secondsPerFrame) {
    if (!pictures::exists(first) || !pictures::exists(second)) return;
    pictures::storeAnimation(animation, Animation::of({first, second}, secondsPerFrame));
}

void Piece::loop(const std::string& animation, int tag) {
    if (auto found = pictures::findAnimation(animation)) runAction(act::forever(act::animate(found)), tag);
}

void Piece::hop(float seconds, float height, int jumps) {
    // This also ends a running loop, so a caller that wants one after the jump must start it
    // again.
    stopAllActions();
    runAction(act::jumpBy(seconds, {0, 0}, height, jumps));
}

void Piece::showChild(int tag, bool show) {
    if (Node* found = child(tag)) found->setVisible(show);
}

}  // namespace vexhold
