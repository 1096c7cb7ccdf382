/*
 * Sends two sprites across the stage, each on its own timed sequence that ends by removing it, so
 * the caller has nothing to take down.
 */
#include "castle/CutIn.h"

#include "engine/Engine.h"

namespace vexhold {

using namespace engine;

void CutIn::playOn(Node& stage, int z) const {
    const auto cross = [&](std::string_view name, float lag, Action atCentre, Action atEnd) {
        const auto sprite = Sprite::create(name);
        const float width = sprite->contentSize().width;
        const Point centre = windowCentre() + Point{0, lane};
        stage.add(sprite, {.at = {windowSize().width + width, centre.y}, .z = z})
            .runAction(act::sequence({act::delay(delay + lag), act::moveTo(entrySeconds, centre),
                                      std::move(atCentre), act::moveTo(0.2f, {-width, centre.y}),
                                      act::removeSelf(), std::move(atEnd)}));
    };
    constexpr float kLag = 0.2f;
    // The band waits 0.2 s longer than the picture because it arrives 0.2 s earlier. With no
    // delay, an entry of 0.3 and a stay of 1, both leave at second 1.5.
    cross("gacha_cutin_bg.png", 0, act::sequence({act::call(onArrival), act::delay(staySeconds + kLag)}),
          act::delay(0));
    cross(picture, kLag, act::delay(staySeconds), act::call(onGone));
}

}  // namespace vexhold
