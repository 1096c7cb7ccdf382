// How a battle ends, and what the server is told about it.

#include "core/Common.h"
#include "core/Deed.h"
#include "core/ui/Ui.h"
#include "raids/BattleLayer.h"

namespace vexhold {

namespace {

constexpr int kBattleMode = 10;
constexpr int kWorldBattleMode = 25;

constexpr ErrorNumbers kUploadErrors{.failed = 301, .refused = 302};
constexpr ErrorNumbers kEventErrors{.failed = 302, .refused = 303};

// An event number of 0 means that there is none. Otherwise the start must have been reached and
// the end must still lie ahead.
bool isEventRunning() {
    return pref::eventno.get() != 0 && !Common::isAhead(pref::eventStartDate.get()) &&
           Common::isAhead(pref::eventEndDate.get());
}

}  // namespace

// The losing end. It does nothing while soldiers and time remain, and the check on the king keeps
// a battle already won, whose soldiers have left the field, from being finished again as a loss.
void BattleLayer::BattleFin() {
    if ((!enemies.empty() && !isTimeUp()) || king->dead) return;
    Common::soundBGMpause();
    Common::soundData(Sound::KingDead);
    stopFight();
    unschedule(&BattleLayer::kingtweet);
    finish();
}

// Only halts the fight; the reward and the report wait for kingDead.
void BattleLayer::kingReached() {
    stopFight();
    unschedule(&BattleLayer::kingtweet);
}

void BattleLayer::kingDead() {
    Common::soundBGMpause();
    Common::soundData(Sound::Fanfare);
    king->kingDead();
    // Survivors lower what the defender gains, and enough of them can bring the totals below zero.
    // This must come before finish, which takes the soldiers off the field.
    for (const auto& survivor : enemies) {
        record.battle_point -= combat::cappedNotoriety(survivor->flagitious);
        record.battle_exp -= combat::cappedNotoriety(survivor->flagitious);
    }
    record.isDead = 1;
    earn(raid::kingReward(opponent.flagitious, isOwnWorld()));
    finish();
}

void BattleLayer::finish() {
    // Off the field at once. They come home with the result, or as the player gives up on a failing report.
    withdrawSoldiers();
    myHttpReqStart();
    runStep(isOwnWorld() ? &BattleLayer::send_battleData : &BattleLayer::send_worldbattleData, 2);
}

// Remembering the step before scheduling it lets retry repeat exactly the request that failed,
// without its delay and without reporting the battle again once that has gone through.
void BattleLayer::runStep(void (BattleLayer::*next)(), float delay) {
    step = next;
    scheduleOnce(next, delay);
}

void BattleLayer::retry(ErrorKind) {
    myHttpReqStart();
    (this->*step)();
}

std::string BattleLayer::reportValues() const {
    // Both uploads share this order of values; the one for another world appends the opponent's
    // world and then the player's own.
    return api::list(api::credentials(), record.battle_uno, record.battle_point, record.battle_exp,
                     record.isDead, record.battle_enemynum);
}

void BattleLayer::send_battleData() {
    api::Request request = api::request(kBattleMode, Common::urlencode(reportValues()));
    request.tag = "mode 5";
    send(std::move(request), &BattleLayer::send_battleDataCB, kUploadErrors);
}

void BattleLayer::send_worldbattleData() {
    const std::string withWorlds = api::list(reportValues(), record.worldno, Common::getWorldno());
    send(api::request(kWorldBattleMode, Common::urlencode(withWorlds)), &BattleLayer::send_battleDataCB,
         kUploadErrors);
}

void BattleLayer::send_battleDataCB(const Reply&) {
    // Taken when the reply arrives, so the event steps and their retries do not move the time that
    // the result stores.
    reportedAt = Common::nowDateStr();
    myHttpReqEnd();
    runStep(isEventRunning() ? &BattleLayer::get_eventResult : &BattleLayer::BattleFinView, 1);
}

void BattleLayer::get_eventResult() {
    send(api::eventResult(), &BattleLayer::get_eventResultCB, kEventErrors);
}

void BattleLayer::get_eventResultCB(const Reply& reply) {
    myHttpReqEnd();
    // The battle is counted only when the server's wins and losses both match the local ones. With
    // 4 wins here and 3 there, neither counter moves and the result follows directly.
    if (reply.integer(1) != pref::eventresult1.get() || reply.integer(2) != pref::eventresult2.get()) {
        runStep(&BattleLayer::BattleFinView, 1);
        return;
    }
    {
        // The braces end the deed before saved() is called. The counter must be raised before the
        // event report goes out.
        const Deed deed;
        (isWon() ? pref::eventresult1 : pref::eventresult2).add(1);
    }
    saved();
    runStep(&BattleLayer::send_eventResult, 0.2f);
}

void BattleLayer::send_eventResult() {
    send(api::eventReport(pref::eventresult3.get()), &BattleLayer::send_eventResultCB, kEventErrors);
}

void BattleLayer::send_eventResultCB(const Reply&) {
    myHttpReqEnd();
    runStep(&BattleLayer::BattleFinView, 1);
}

}  // namespace vexhold
