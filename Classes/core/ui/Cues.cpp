/*
 * Queues actions on nodes to time their entrances and exits. Each function returns at once and the
 * steps play later, so a caller sets up a scene by giving several nodes different delays.
 */
#include "core/ui/Cues.h"

#include "core/ui/OutlinedLabel.h"
#include "core/ui/Ui.h"

namespace vexhold::ui {

using namespace engine;

namespace {

void backimgchange(Node& picture) {
    // One round lasts 6.4 seconds: 1 + 1 + 1.2 + 1.2 + 1 + 1. It ends in white, where the next one
    // starts, so the repeat shows no jump.
    const Action flicker = act::sequence({act::tintTo(0.6f, kWhite), act::tintTo(0.6f, kLightGrey)});
    picture.runAction(act::forever(act::sequence({act::tintTo(1, kLightGrey), act::delay(1), flicker, flicker,
                                                  act::delay(1), act::tintTo(1, kWhite)})));
}

}  // namespace

void showAfter(Node& node, float delay, std::vector<Action> then) {
    node.setVisible(false);
    then.insert(then.begin(), {act::delay(delay), act::show()});
    node.runAction(act::sequence(std::move(then)));
}

void loom(Node& picture) {
    // It appears half-lit two seconds in, once the first line of the story is on its way.
    picture.setVisible(false);
    // The flicker waits for the whole four-second fade, not just for the moment when the picture
    // is shown.
    picture.runAction(
        act::sequence({act::spawn({act::fadeIn(4), act::sequence({act::delay(2), act::show()})}),
                       act::call([&picture] { backimgchange(picture); })}));
}

Node& addNarration(Node& stage, const std::string& words, Color color, int z) {
    // An aside ignores `color`.
    const TextStyle style = words.starts_with('(') ? bold(14, {180, 180, 180}) : bold(16, color);
    return stage.add(make<OutlinedLabel>(words, style, kBlack), {.at = {windowCentre().x, -10}, .z = z});
}

void crawl(Node& line, float delay, float height, float climbSeconds, float driftSeconds) {
    // With a delay of 3, a climb of 10 and a drift of 4, the line is gone after 17 seconds.
    line.runAction(act::sequence(
        {act::delay(delay), act::spawn({act::moveBy(climbSeconds, {0, height}), act::fadeIn(2)}),
         act::spawn({act::moveBy(driftSeconds, {0, byHeight(120, 100)}), act::fadeOut(2)}),
         act::removeSelf()}));
}

}  // namespace vexhold::ui
