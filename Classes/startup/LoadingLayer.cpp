#include "startup/LoadingLayer.h"

#include <fmt/printf.h>

#include <cmath>
#include <ctime>

#include "core/Common.h"
#include "core/Deed.h"
#include "core/InterfaceJNI.h"
#include "core/ParamManager.h"
#include "core/Pref.h"
#include "core/Random.h"
#include "core/TopLevels.h"
#include "core/ui/Sheets.h"
#include "core/ui/Ui.h"
#include "engine/system/Audio.h"
#include "raids/AttackRules.h"
#include "startup/CastleEntry.h"
#include "startup/DownloadFile.h"
#include "startup/Downloads.h"
#include "startup/DummyLayer.h"
#include "startup/StartRegLayer.h"
#include "startup/Upkeep.h"
#include "startup/migration/Import.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr ErrorNumbers kVersionErrors{214, 221};
constexpr ErrorNumbers kIdentityErrors{228, 227};
constexpr ErrorNumbers kAdErrors{222, 223};
constexpr double kClockToleranceSeconds = 1800;

enum class AdPlace { Banner = 1, Video };

bool isRegistered() {
    return pref::uid.get() != 0;
}

/// The steps before registration go out under a guest's number and key.
std::string credentialsOrGuest() {
    const std::string key = pref::checkkey.get();
    return api::list(isRegistered() ? pref::uid.get() : 1, key.empty() ? "start" : key);
}

void storeAdSetting(const Reply& reply, int mode, AdPlace place, pref::Int setting) {
    constexpr int kFirstNetwork = 1;
    if (!reply.arrived()) return;
    const Deed deed;
    fmt::printf("m=%d errcheck =%d code=%d placeno=%d\n", mode, reply.integer(0), reply.integer(2),
                reply.integer(3));
    if (!reply.accepted()) {
        setting.set(kFirstNetwork);
    } else if (reply.integer(3) == code(place)) {
        setting.set(reply.integer(2));
    }
}

bool isDateTime(const std::string& text) {
    std::tm fields{};
    return strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields) != nullptr;
}

void requestBannerOnce() {
    ParamManager& run = *ParamManager::getInstance();
    if (run.getShowAd()) return;
    InterfaceJNI::requestAdMob();
    run.setShowAd(true);
}

}  // namespace

LoadingLayer::LoadingLayer() : ServerClient(static_cast<Layer&>(*this)) {
    draw::reseed();
    ui::addBackground(*this);
    myHttpReqStart();
}

void LoadingLayer::onEnterFinished() {
    downloads::requeueLostFiles();
    sheets::load({"trap1", "strap1", "enemy1", "senemy1"});
    downloads::loadSheets();
    audio::preloadMusic("1180.mp3");
    audio::preloadMusic("1180_tempo.mp3");
    next(&LoadingLayer::read_version);
}

void LoadingLayer::onExit() {
    myHttpReqEnd();
}

void LoadingLayer::retry(ErrorKind) {
    // The hub renews a key some time after the last visit to the castle. A player whose number or key was
    // garbled during the registration has made none, and would be refused for ever.
    const bool renew = disowned && pref::login_time.get().empty() && !upkeep::dropUnconfirmedRegistration();
    director().replaceScene(
        Scene::of<DummyLayer>(renew ? DummyLayer::Key::Refused : DummyLayer::Key::Trusted));
}

void LoadingLayer::sendThen(api::Request request, const ErrorNumbers& errors, Step step) {
    send(
        std::move(request), [this, step](const Reply&) { next(step); }, errors);
}

void LoadingLayer::read_version() {
    exchange(api::request(3, api::list(credentialsOrGuest(), 1)), &LoadingLayer::read_versionCB);
}

void LoadingLayer::read_versionCB(const Reply& reply) {
    disowned = isRegistered() && reply.integer(0) < 0;
    if (!admit(reply, kVersionErrors)) return;
    const int installed = pref::version_key.get();
    if (isRegistered() && installed < reply.integer(1)) return ErrPop(ErrorKind::NewVersion, 201);
    // Without its tables the castle would take the player's gold for monsters that it cannot keep.
    if (!upkeep::mendDatabase()) return refuse(kVersionErrors);
    if (pref::version_check.get() < installed) {
        if (!upkeep::upgradeSave(installed)) return refuse(kVersionErrors);
        dataUpgraded = true;
    }
    next(isRegistered() ? &LoadingLayer::regist_uuid : &LoadingLayer::get_downloadlist);
}

void LoadingLayer::regist_uuid() {
    send(api::asPlayer(17), &LoadingLayer::regist_uuidCB, kIdentityErrors);
}

void LoadingLayer::regist_uuidCB(const Reply& reply) {
    const std::string registered = reply.text(1);
    if (registered.empty()) return refuse(kIdentityErrors);
    // The server may have completed a move to this device whose answer never came.
    if (pref::user_uuid.get() != registered) migration::finishUnansweredCompletion(registered);
    if (pref::user_uuid.get().empty()) {
        const Deed deed;
        pref::user_uuid.set(registered);
    }
    // The save has moved to another device.
    if (pref::user_uuid.get() != registered) return ErrPop(ErrorKind::Authentication, 226);
    next(&LoadingLayer::get_downloadlist);
}

void LoadingLayer::get_downloadlist() {
    send(api::request(16, credentialsOrGuest()), &LoadingLayer::get_downloadlistCB, {224, 225});
}

void LoadingLayer::get_downloadlistCB(const Reply& reply) {
    // A desktop may open the save at the other height, whose pictures would be drawn at twice or half their
    // size. The player's database is sound by now.
    downloads::requeueOtherHeight();
    downloads::merge(reply);
    next(downloads::pending().empty() ? &LoadingLayer::get_adinfo : &LoadingLayer::changeDLFile);
}

void LoadingLayer::changeDLFile() {
    director().replaceScene(DownloadFile::scene());
}

void LoadingLayer::get_adinfo() {
    exchange(api::request(15, credentialsOrGuest()), &LoadingLayer::get_adinfoCB);
}

void LoadingLayer::get_adinfoCB(const Reply& reply) {
    storeAdSetting(reply, 15, AdPlace::Banner, pref::adinfo);
    if (admit(reply, kAdErrors)) next(&LoadingLayer::get_adMoveinfo);
}

void LoadingLayer::get_adMoveinfo() {
    exchange(api::request(18, credentialsOrGuest()), &LoadingLayer::get_adMoveinfoCB);
}

void LoadingLayer::get_adMoveinfoCB(const Reply& reply) {
    storeAdSetting(reply, 18, AdPlace::Video, pref::adMoveinfo);
    if (admit(reply, kAdErrors)) next(&LoadingLayer::check_time);
}

void LoadingLayer::check_time() {
    api::Request request = api::asPlayer(99);
    request.url = Settings::shared().api("ntimer.php");
    request.tag = "mode timecheck";
    exchange(std::move(request), &LoadingLayer::check_timeCB);
}

// Revivals, timed effects and the gold earned while away all trust the device's clock.
void LoadingLayer::check_timeCB(const Reply& reply) {
    if (reply.body() == "-9999") return ErrPop(ErrorKind::Maintenance, 204);
    if (!isDateTime(reply.body())) return ErrPop(ErrorKind::Busy, 202);
    if (std::abs(Common::pastGmtTimeCheck(reply.body())) >= kClockToleranceSeconds) {
        return ErrPop(ErrorKind::Clock, 206);
    }
    next(isRegistered() ? &LoadingLayer::get_battledata : &LoadingLayer::changeScene);
}

void LoadingLayer::changeScene() {
    if (!isRegistered()) {
        audio::playMusic("game_image25.mp3");
        return director().replaceScene(StartRegLayer::scene());
    }
    startCastleSounds();
    requestBannerOnce();
    upkeep::clampGoldAndExperience();
    // No raid goes on at a start.
    raid::callOff();
    if (dataUpgraded) upkeep::refreshMonsterTraits();
    unloadSheetsForCastle();

    const bool charm = pref::isMode.get() != 0;
    if (!charm && hasConqueredTheWorld()) {
        nav::toCharmPrologue();
    } else if (charm && pref::motelevel.get() >= kTopMoteLevel) {
        nav::toRouter(Route::CharmEnding);
    } else {
        nav::toCastle();
    }
}

}  // namespace vexhold
