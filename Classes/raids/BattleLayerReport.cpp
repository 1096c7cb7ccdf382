// How a battle ends, and what the server is told about it.

#include "core/Common.h"
#include "core/DB.h"
#include "core/ui/Ui.h"
#include "raids/BattleLayer.h"

namespace vexhold {

namespace {

constexpr int kBattleMode = 10;
constexpr int kWorldBattleMode = 25;

constexpr ErrorNumbers kUploadErrors{.failed = 301, .refused = 302};
constexpr ErrorNumbers kEventErrors{.failed = 302, .refused = 303};
constexpr int kNoRecordError = 303;

bool isEventRunning() {
    return pref::eventno.get() != 0 && !Common::isAhead(pref::eventStartDate.get()) &&
           Common::isAhead(pref::eventEndDate.get());
}

}  // namespace

void BattleLayer::BattleFin() {
    if ((!enemies.empty() && !isTimeUp()) || king->dead) return;
    Common::soundBGMpause();
    Common::soundData(Sound::KingDead);
    stopFight();
    unschedule(&BattleLayer::kingtweet);
    finish();
}

void BattleLayer::kingReached() {
    stopFight();
    unschedule(&BattleLayer::kingtweet);
}

void BattleLayer::kingDead() {
    Common::soundBGMpause();
    Common::soundData(Sound::Fanfare);
    king->kingDead();
    for (const auto& survivor : enemies) {
        record.battle_point -= combat::cappedNotoriety(survivor->flagitious);
        record.battle_exp -= combat::cappedNotoriety(survivor->flagitious);
    }
    record.isDead = 1;
    earn(raid::kingReward(opponent.flagitious, isOwnWorld()));
    finish();
}

void BattleLayer::finish() {
    // At once, or a player who gives up on a failing report would lose them.
    sendSoldiersHome();
    record.no = DB::regAggressionRecode(record);
    myHttpReqStart();
    runStep(isOwnWorld() ? &BattleLayer::send_battleData : &BattleLayer::send_worldbattleData, 2);
}

void BattleLayer::runStep(void (BattleLayer::*next)(), float delay) {
    step = next;
    scheduleOnce(next, delay);
}

void BattleLayer::retry(ErrorKind) {
    // Only a save that could not be written leaves the battle without a record.
    if (record.no == 0) record.no = DB::regAggressionRecode(record);
    myHttpReqStart();
    (this->*step)();
}

/// Enters the stored record in the action history, and gives the values that both uploads begin with.
std::optional<std::string> BattleLayer::prepareReport() {
    const auto stored = DB::getAggressionRecode(record.no);
    if (!stored) {
        engine::log("send_battleData error!!");
        ErrPop(ErrorKind::Communication, kNoRecordError);
        return std::nullopt;
    }
    DB::regActionHistory(HistoryType::Attack, stored->no, stored->date);
    return api::list(api::credentials(), stored->battle_uno, stored->battle_point, stored->battle_exp,
                     stored->isDead, stored->battle_enemynum);
}

void BattleLayer::send_battleData() {
    const auto values = prepareReport();
    if (!values) return;
    api::Request request = api::request(kBattleMode, Common::urlencode(*values));
    request.tag = "mode 5";
    send(std::move(request), &BattleLayer::send_battleDataCB, kUploadErrors);
}

void BattleLayer::send_worldbattleData() {
    const auto values = prepareReport();
    if (!values) return;
    const std::string withWorlds = api::list(*values, record.worldno, Common::getWorldno());
    send(api::request(kWorldBattleMode, Common::urlencode(withWorlds)), &BattleLayer::send_battleDataCB,
         kUploadErrors);
}

void BattleLayer::send_battleDataCB(const Reply&) {
    pref::aggression_time.set(Common::nowDateStr());
    pref::flush();
    myHttpReqEnd();
    runStep(isEventRunning() ? &BattleLayer::get_eventResult : &BattleLayer::BattleFinView, 1);
}

void BattleLayer::get_eventResult() {
    send(api::eventResult(), &BattleLayer::get_eventResultCB, kEventErrors);
}

void BattleLayer::get_eventResultCB(const Reply& reply) {
    myHttpReqEnd();
    if (reply.integer(1) != pref::eventresult1.get() || reply.integer(2) != pref::eventresult2.get()) {
        runStep(&BattleLayer::BattleFinView, 1);
        return;
    }
    (isWon() ? pref::eventresult1 : pref::eventresult2).add(1);
    pref::flush();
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
