/*
 * Finds the attacker named by a stored battle record and leads on to the battle against them.
 * Entering reads the record and asks for the user, with a world number only if the attack came
 * from another world. Once the castle is stored, the scene changes after a second's delay. The
 * later steps read the record without testing it, which holds because no request is sent when it
 * is empty.
 */
#include "raids/RevengeDummy.h"

#include "core/Common.h"
#include "core/DB.h"
#include "core/Navigation.h"
#include "core/ui/Sheets.h"
#include "raids/BattleLayer.h"
#include "raids/SoldierStrip.h"

namespace vexhold {

namespace {

constexpr int kNoRecordError = 506;
constexpr int kNobodyAtHomeError = 503;
constexpr int kNobodyAbroadError = 512;

bool cameFromOwnWorld(const AwayBattle& attack) {
    return attack.battle_worldno == Common::getWorldno();
}

}  // namespace

void RevengeDummy::onEnterFinished() {
    record = DB::getBattleRecode(recordNo);
    if (!record) {
        ErrPop(ErrorKind::Communication, kNoRecordError);
    } else if (cameFromOwnWorld(*record)) {
        get_battleUserData({.userno = record->battle_uno,
                            .isRevenge = true,
                            .userErrors = {501, 502},
                            .castleErrors = {504, 505}});
    } else {
        get_battleUserData({.userno = record->battle_uno,
                            .worldno = record->battle_worldno,
                            .userErrors = {507, 508},
                            .castleErrors = {509, 510}});
    }
}

bool RevengeDummy::rejects(const Reply& user) {
    const bool atHome = cameFromOwnWorld(*record);
    if (!user.namesNobody(atHome ? kOwnUserMode : kWorldUserMode)) return false;
    ErrPop(ErrorKind::NoOpponent, atHome ? kNobodyAtHomeError : kNobodyAbroadError);
    return true;
}

void RevengeDummy::storeWithCastle() {
    // A castle that the battle screen will turn down must not use up the revenge.
    if (BattleLayer::canRaid(opponent)) DB::setBattleRecode(recordNo, 1);
}

void RevengeDummy::castleStored() {
    scheduleOnce(&RevengeDummy::changeScene, 1);
}

void RevengeDummy::changeScene() {
    // Set before the battle opens, because nextMusic() reads it to choose between the battle's
    // music and the track for leaving without one.
    goingToBattle = true;
    // Other battles have this done for them by the router and the attack menu.
    sheets::loadForRaids();
    recallSoldiers();
    openBattle();
}

void RevengeDummy::retry(ErrorKind kind) {
    // With no record a second try would look up the same number in vain, so that case goes to the
    // history although its error kind is Communication.
    if (record && kind != ErrorKind::NoOpponent) {
        nav::toRevenge(recordNo);
    } else {
        nav::toActionHistory();
    }
}

const char* RevengeDummy::nextMusic() const {
    return goingToBattle ? OpponentLoader::nextMusic() : "1568.mp3";
}

}  // namespace vexhold
