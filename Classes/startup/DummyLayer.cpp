/*
 * Decides on entry whether the check key can still be used. After an old login or a refused key it
 * requests a new one and stores it; otherwise it submits the experience as the score. Both ways
 * lead through a short pause to `changeScene`, but a renewal whose key is missing or could not be
 * saved stops before that.
 */
#include "startup/DummyLayer.h"

#include <fmt/core.h>

#include "core/Deed.h"
#include "core/InterfaceJNI.h"
#include "core/Login.h"
#include "core/Random.h"
#include "core/ui/Sheets.h"
#include "core/ui/Ui.h"
#include "engine/system/Audio.h"
#include "startup/LoadingLayer.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr double kKeyLifetimeSeconds = 300;
constexpr ErrorNumbers kRenewalErrors{102, 101};
constexpr int kCommonCries[] = {1,  2,  3,  4,  5,  6,  11, 12, 13, 16, 17, 18, 19, 20, 21, 22,
                                23, 24, 31, 33, 36, 37, 38, 41, 44, 48, 50, 52, 55, 71, 99};

}  // namespace

DummyLayer::DummyLayer(Key standing) : ServerClient(static_cast<Layer&>(*this)), standing(standing) {
    sheets::unload({"sflagitious", "sking1", "senemy1"});
    sheets::load({"parts1", "parts2", "parts3", "parts5"});
    draw::reseed();
    ui::addBackground(*this);
    audio::preloadEffect("cancel2.mp3");
    for (int cry : kCommonCries) audio::preloadEffect(fmt::format("mons{}.mp3", cry));
    myHttpReqStart();
}

void DummyLayer::onEnterFinished() {
    if (standing == Key::Refused || loginIsOlderThan(kKeyLifetimeSeconds)) {
        set_userData();
        return;
    }
    InterfaceJNI::submitScore(pref::exp.get());
    scheduleOnce(&DummyLayer::changeScene, api::kStepPause);
}

// Ends what the constructor began with `myHttpReqStart`, so the two must stay paired.
void DummyLayer::onExit() {
    myHttpReqEnd();
    audio::stopMusic();
}

void DummyLayer::retry(ErrorKind) {
    nav::toHub();
}

void DummyLayer::set_userData() {
    send(api::request(6, Common::urlencode(Common::userDataStringFirst())), &DummyLayer::set_userDataCB,
         kRenewalErrors);
}

void DummyLayer::set_userDataCB(const Reply& reply) {
    const std::string key = reply.key(1);
    // An empty key is turned down before the deed opens, so it cannot overwrite the stored one.
    if (key.empty()) return refuse(kRenewalErrors);
    {
        // The inner block closes the deed before `lastLanded` is asked about it.
        const Deed deed;
        pref::checkkey.set(key);
    }
    // The server knows the player by the new key alone, so the old one leads only to a refusal.
    if (!Deed::lastLanded()) return;
    scheduleOnce(&DummyLayer::changeScene, api::kStepPause);
}

void DummyLayer::changeScene() {
    director().replaceScene(LoadingLayer::scene());
}

}  // namespace vexhold
