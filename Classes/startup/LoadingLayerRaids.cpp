// The steps that make raids work while the player is away: fetching the attack that the castle has
// suffered, and telling the server what the next attacker will meet.

#include <fmt/printf.h>

#include <algorithm>
#include <optional>

#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "startup/CastleEntry.h"
#include "startup/CastleLayout.h"
#include "startup/LoadingLayer.h"

namespace vexhold {

namespace {

constexpr int kOwnWorldAttacks = 11;
constexpr int kOtherWorldAttacks = 26;
constexpr ErrorNumbers kOwnWorldErrors{215, 207};
constexpr ErrorNumbers kOtherWorldErrors{229, 230};
constexpr ErrorNumbers kUploadErrors{208, 209};
constexpr ErrorNumbers kSummaryErrors{217, 210};

/// No raid deploys more soldiers, so none can lose more.
constexpr int kMostCaptured = 50;

/// The server tells each attack once and there is room for one, so the next stays with the server until
/// the castle has settled this one.
bool attackAwaitsSettlement() {
    return pref::battlelistno.get() != 0;
}

/// An attack that the server has told of and that could not be saved. The server tells each attack only
/// once, so it waits here for the next run of the chain, to which the failure's popup leads.
std::optional<AwayBattle>& untaken() {
    static std::optional<AwayBattle> attack;
    return attack;
}

/// Stores the attack, and says whether that landed.
bool storeAttack(const AwayBattle& attack) {
    {
        // The record and the note that it waits for the castle are one deed: a record without the note
        // would never be settled.
        const GuardedWrite guard(Guard::BattleInfo);
        const int recordNo = DB::regBattleRecode(attack);
        if (recordNo != 0) DB::regActionHistory(HistoryType::Attacked, recordNo, attack.date);
        pref::battlelistno.set(recordNo);
    }
    untaken() = Deed::lastLanded() ? std::nullopt : std::optional(attack);
    return !untaken();
}

/// What became of the attack in a reply. The chain goes on only once it is taken.
enum class Told { Taken, CutOff, Unsaved };

Told takeAttack(const Reply& reply, int mode) {
    if (reply.namesNobody(mode)) return Told::Taken;
    const bool foreign = mode == kOtherWorldAttacks;
    if (reply.text(foreign ? 8 : 7).empty()) return Told::CutOff;

    const AwayBattle attack{.date = reply.text(3),
                            .battle_uno = reply.integer(1),
                            .battle_uname = reply.text(2),
                            .point = reply.integer(4),
                            .exp = reply.integer(5),
                            .isDead = reply.integer(6),
                            .battle_enemynum = std::clamp(reply.integer(7), 0, kMostCaptured),
                            .battle_worldno = foreign ? reply.integer(8) : Common::getWorldno(),
                            .battle_messageno = foreign ? reply.integer(9) : 0};
    return storeAttack(attack) ? Told::Taken : Told::Unsaved;
}

std::string battleSummary() {
    return api::list(pref::flagitious.get(), pref::maxfloor.get(), pref::kingno.get());
}

}  // namespace

void LoadingLayer::get_battledata() {
    if (untaken() && !storeAttack(*untaken())) return;
    if (attackAwaitsSettlement()) return hasConqueredTheWorld() ? send_world_castledata() : send_castledata();
    send(api::asPlayer(kOwnWorldAttacks), &LoadingLayer::get_battledataCB, kOwnWorldErrors);
}

void LoadingLayer::get_battledataCB(const Reply& reply) {
    const Told told = takeAttack(reply, kOwnWorldAttacks);
    if (told == Told::CutOff) return refuse(kOwnWorldErrors);
    if (told == Told::Taken) {
        next(hasConqueredTheWorld() ? &LoadingLayer::get_world_battledata : &LoadingLayer::send_castledata);
    }
}

void LoadingLayer::get_world_battledata() {
    if (attackAwaitsSettlement()) return send_world_castledata();
    send(api::asPlayer(kOtherWorldAttacks, Common::getWorldno()), &LoadingLayer::get_world_battledataCB,
         kOtherWorldErrors);
}

void LoadingLayer::get_world_battledataCB(const Reply& reply) {
    fmt::printf(
        "Loading get_world_battledataCB errcheck=%d attackno=%d uname=%s  data=%s battlepoint=%d "
        "battleexp=%d kingstatus=%d attackworldno=%d messageno=%d\n",
        reply.integer(0), reply.integer(1), reply.text(2), reply.text(3), reply.integer(4), reply.integer(5),
        reply.integer(6), reply.integer(8), reply.integer(9));
    const Told told = takeAttack(reply, kOtherWorldAttacks);
    if (told == Told::CutOff) return refuse(kOtherWorldErrors);
    if (told == Told::Taken) next(&LoadingLayer::send_world_castledata);
}

// An empty castle is withdrawn from the raids: it would be a free win for everybody.
void LoadingLayer::send_castledata() {
    const std::string layout = castleLayout();
    if (layout.empty()) return del_battleuser();
    sendThen(api::asPlayer(5, Common::urlencode(layout)), kUploadErrors, &LoadingLayer::send_battleuser);
}

void LoadingLayer::send_world_castledata() {
    const std::string layout = castleLayout();
    if (layout.empty()) return del_world_battleuser();
    sendThen(api::asPlayer(28, Common::getWorldno(), Common::urlencode(layout)), kUploadErrors,
             &LoadingLayer::send_world_battleuser);
}

void LoadingLayer::del_battleuser() {
    sendThen(api::asPlayer(12), {218, 211}, &LoadingLayer::get_applist);
}

void LoadingLayer::del_world_battleuser() {
    sendThen(api::asPlayer(27, Common::getWorldno()), {231, 232}, &LoadingLayer::get_applist);
}

void LoadingLayer::send_battleuser() {
    send(api::asPlayer(9, battleSummary()), &LoadingLayer::send_battleuserCB, kSummaryErrors);
}

void LoadingLayer::send_world_battleuser() {
    send(api::asPlayer(24, battleSummary(), Common::getWorldno(), pref::uname.get()),
         &LoadingLayer::send_battleuserCB, kSummaryErrors);
}

void LoadingLayer::send_battleuserCB(const Reply& reply) {
    fmt::printf("Loading send_battleuserCB errcheck=%d errcode=%d\n", reply.integer(0), reply.integer(1));
    next(&LoadingLayer::get_applist);
}

}  // namespace vexhold
