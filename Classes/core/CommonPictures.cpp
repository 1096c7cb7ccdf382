/*
 * Builds the loading popup, a panel carrying two endlessly looping animations of two frames each,
 * and saves screenshots into the writable folder.
 */
#include "core/Common.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Files.h"

namespace vexhold {

using namespace engine;

namespace {

// The animation is stored before the action looks it up by the same name. `frames` must not be
// empty, because the sprite starts out with its first picture.
Ref<Sprite> flickering(const std::string& animation, const std::vector<std::string>& frames) {
    pictures::storeAnimation(animation, Animation::of(frames, 0.5f));
    auto sprite = Sprite::create(frames.front());
    sprite->runAction(act::forever(act::animate(pictures::findAnimation(animation))));
    return sprite;
}

}  // namespace

Ref<Sprite> Common::loadingPopStart() {
    auto popup = Sprite::create("popupA.png");
    const Point centre = popup->contentSize().centre();
    popup->add(flickering("jiimg", {"jii01_1.png", "jii01_2.png"}), {.at = centre + Point{0, 30}});
    popup->add(flickering("loading", {"loading1.png", "loading2.png"}), {.at = centre + Point{0, -30}});
    return popup;
}

// The path comes back whether or not the save worked, so a caller learns of a failure only from
// the absent file.
std::string Common::saveScreenShot(const std::string& name) {
    const std::string path = files::writablePath(name);
    // Without this, a failed save would leave an older picture to be shared.
    if (!director().saveScreenshot(path)) files::remove(path);
    return path;
}

}  // namespace vexhold
