#include "core/AppDelegate.h"

#include "core/Common.h"
#include "core/Deed.h"
#include "core/InterfaceJNI.h"
#include "core/Navigation.h"
#include "core/Pref.h"
#include "engine/Director.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Scene.h"
#include "engine/system/Audio.h"
#include "engine/system/Resources.h"

namespace vexhold {
namespace {

constexpr int kFirstDenseOsVersion = 3;
constexpr int kSecondsUntilRelogin = 3600;

}  // namespace

bool AppDelegate::onLaunch() {
    deed::finishInterrupted();
    chooseLayout();
    nav::toIntro();
    return true;
}

void AppDelegate::chooseLayout() {
    const std::string version = InterfaceJNI::getOSVersion();
    const bool dense = version.empty() || Common::toInteger(version) >= kFirstDenseOsVersion;
    engine::director().setFrameInterval(1.0 / 60);
    engine::director().setDesignSize({320, dense ? 568.0 : 480.0});
    engine::pictures::setContentScale(dense ? 2 : 1);
    engine::resources::setSearchFolder(dense ? "hd" : "sd");
}

void AppDelegate::onEnterBackground() {
    engine::director().stopAnimation();
    engine::audio::pauseMusic();
}

void AppDelegate::onEnterForeground() {
    engine::director().startAnimation();
    // Before registration the player has had no chance to choose, so the music plays.
    if (pref::uid.get() == 0 || pref::isSound.get()) engine::audio::resumeMusic();

    // A login in the future means that the device's clock was set back.
    const auto away = Common::pastTimeCheck(pref::login_time.get());
    if (away >= kSecondsUntilRelogin || away <= -kSecondsUntilRelogin) nav::toHub();
}

}  // namespace vexhold
