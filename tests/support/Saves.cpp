/*
 * Turns a new player's save into an advanced one by writing straight to the preferences and the
 * database, with amounts taken from one row of a table of plans. The level, the monsters, the
 * traps and the histories are filled in for each plan; an early save then stops, while the later
 * ones also get hammers and soldiers. A single guard spans all these writes. Pieces are registered
 * first and then placed by the number that the database gave them.
 */
#include "support/Saves.h"

#include <fmt/core.h>

#include "collection/CharmStory.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "core/TopLevels.h"
#include "support/Journey.h"

namespace vexhold::test {
namespace {

struct Plan {
    int level, gold, tickets;
    int floors, monstersAFloor, trapsAFloor;
    int room, monsters, traps;
    int soldiersOfAKind, raids, notices;
};

// Indexed by the code of the Progress, so the rows have to stay in the order of that enumeration.
constexpr Plan kPlans[] = {
    {4, 900, 0, 1, 3, 0, 10, 4, 0, 0, 0, 0},
    {45, 30'000, 3, 2, 4, 3, 30, 20, 10, 4, 5, 3},
    {kTopFlagitious, 2'000'000, 30, 3, 5, 4, 100, 95, 95, 10, 50, 50},
};

/// The first of the server's own rivals.
constexpr int kRival = 1001;
constexpr int kWorldOfRival = 1;

/// The floor of the nth piece: the floors fill from the first, and the rest stay in the box.
int floorOf(int index, int perFloor, int floors) {
    // With 4 to a floor and 2 floors, pieces 0 to 3 go to floor 1, 4 to 7 to floor 2, and the rest
    // stay off. With none to a floor the comparison fails at once, so nothing is divided by zero.
    return index < perFloor * floors ? index / perFloor + 1 : kOffFloor;
}

void climb(const Plan& plan) {
    const Level level = DB::getFlagitiousData(plan.level);
    pref::flagitious.set(plan.level);
    pref::exp.set(level.exp);
    pref::subname.set(level.comment);
    pref::delcnt.set(level.exp / 30);
    pref::point.set(plan.gold);
    pref::rticket.set(plan.tickets);
    pref::maxfloor.set(plan.floors);
    // The first floor needs no extension: two floors set only the first flag, three set both.
    pref::extend1.set(plan.floors >= 2);
    pref::extend2.set(plan.floors >= 3);
    pref::monsbox.set(plan.room);
    pref::trapbox.set(plan.room);
    for (int reached = 2; reached <= plan.level; ++reached) DB::setZukanList(reached, ZukanType::Flagitious);
    for (const KingKind& costume : DB::kingKinds(KingFilter::Regular)) {
        if (costume.flagitious > plan.level) continue;
        DB::regKingListData(costume.kingno);
        DB::setZukanList(costume.kingno, ZukanType::King);
    }
}

void hire(const Plan& plan) {
    std::vector<MonsterKind> kinds = DB::getMonsAllData(Side::Both);
    // At least one kind has to be left, because the stride below is taken modulo their number.
    std::erase_if(kinds, [&](const MonsterKind& kind) { return kind.flagitious > plan.level; });
    for (int i = 0; i < plan.monsters; ++i) {
        // A stride that reaches every sheet of pictures within the first few.
        const MonsterKind& kind = kinds[i * 37 % kinds.size()];
        // The personalities run from 1 to 7 and start over: piece 6 gets 7, piece 7 gets 1 again.
        DB::regMonsStatus(kind.monsterno, kind.hp, Personality{i % 7 + 1}, kind.attribute, kind.rare);
        DB::setZukanList(kind.monsterno, ZukanType::Monster);
        if (const int floor = floorOf(i, plan.monstersAFloor, plan.floors); floor != kOffFloor) {
            // The monster registered just above is found as the last of the list. Five on a floor
            // stand at x 60, 110, 160, 210 and 260, with y alternating between 230 and 270 so that
            // neighbours are staggered. The alternation follows the overall index, so a second
            // floor of five begins at 270.
            DB::setMonsStatus(DB::getMonsListALLData().back().no, floor, MonsStatus::Normal, -1,
                              60 + 50 * (i % plan.monstersAFloor), 230 + 40 * (i % 2), "");
        }
    }
}

void layTraps(const Plan& plan) {
    const std::vector<TrapKind> kinds = DB::shopTraps();
    for (int i = 0; i < plan.traps; ++i) {
        DB::regTrapList(kinds[i % kinds.size()].trapno);
        if (const int floor = floorOf(i, plan.trapsAFloor, plan.floors); floor != kOffFloor) {
            // Again the last of the list is the one just registered. Four on a floor stand in a
            // row at x 70, 130, 190 and 250.
            DB::setTrapStatus(DB::getTrapListData(DB::kEveryFloor).back().no, floor,
                              70 + 60 * (i % plan.trapsAFloor), 190);
        }
    }
}

// Each hero gets one entry in the encyclopedia, however many soldiers of that kind are added, and
// the soldiers start with the hero's full hit points.
void enlist(const std::vector<EnemyKind>& heroes, int each) {
    for (const EnemyKind& hero : heroes) {
        DB::setZukanList(hero.enemyno, ZukanType::Enemy);
        for (int i = 0; i < each; ++i) DB::regBrainwashList(hero.enemyno, hero.hp);
    }
}

// Each round adds two entries to the history, the player's raid and an attack by the same rival,
// so a count of 10 gives 20. Every second raid, starting with the second, is recorded with isDead
// set. The time of the last raid is set even when the count is zero.
void rememberRaids(int count) {
    for (int i = 0; i < count; ++i) {
        const std::string name = fmt::format("鄰城的第{}代魔王", i + 1);
        const int raid =
            DB::regAggressionRecode({.battle_uno = kRival, .battle_uname = name, .isDead = i % 2});
        DB::regActionHistory(HistoryType::Attack, raid, Common::nowDateStr());
        rememberAttackBy(name);
    }
    pref::aggression_time.set(Common::nowDateStr());
}

void receiveNotices(int count) {
    constexpr int kFirstUnusedNumber = 1000;
    // A count of 3 takes the numbers 1000, 1001 and 1002.
    for (int i = 0; i < count; ++i) {
        DB::regInfoData(kFirstUnusedNumber + i, "info", 0, "城堡的屋頂修好了",
                        fmt::format("第{}號公告", i + 1));
        DB::setInfoCheck(kFirstUnusedNumber + i);
    }
}

void collectEverything(const Plan& plan) {
    enlist(DB::getEnemyAllData(Side::Both), plan.soldiersOfAKind);
    for (const MonsterKind& kind : DB::getMonsAllData(Side::Both)) {
        DB::setZukanList(kind.monsterno, ZukanType::Monster);
    }
    for (const KingKind& costume : DB::kingKinds(KingFilter::All)) {
        DB::regKingListData(costume.kingno);
        DB::setZukanList(costume.kingno, ZukanType::King);
    }
    for (int level = 1; level <= kTopMoteLevel; ++level) DB::setZukanList(level, ZukanType::Mote);
    for (const charm::Bride& bride : charm::kBrides) DB::setZukanList(bride.photo, ZukanType::Photo);

    using namespace pref;
    for (const Bool flag : {king11, king12, king13, king14, king15, king16, king17, king18, king19, king20,
                            king21, king22, king23, mons98, mons99, isMax}) {
        flag.set(true);
    }
    charm::beginAnotherCycle();
}

}  // namespace

void rememberAttackBy(const std::string& name) {
    // Read once, so that the record and its entry in the history carry the same time even if the
    // clock moves on between them.
    const std::string now = Common::nowDateStr();
    // Comes first, because the history refers to the record by the number returned here.
    const int attack = DB::regBattleRecode(
        {.date = now, .battle_uno = kRival, .battle_uname = name, .battle_worldno = kWorldOfRival});
    DB::regActionHistory(HistoryType::Attacked, attack, now);
}

void prepareSave(Progress progress) {
    const Plan& plan = kPlans[code(progress)];
    // Held until the function returns, so it covers the helpers too, none of which opens a guard
    // of its own.
    const GuardedWrite guard({Guard::UserInfo, Guard::Param});
    climb(plan);
    hire(plan);
    layTraps(plan);
    rememberRaids(plan.raids);
    receiveNotices(plan.notices);
    // Only these two tutorials are marked as done, and the return keeps hammers and soldiers out
    // of an early save. Its plan has no raids or notices, so the loops above added none.
    if (progress == Progress::Early) {
        pref::tutorial1.set(true);
        pref::tutorial2.set(true);
        return;
    }

    Journey::skipTutorials();
    for (const HammerKind& hammer : DB::getHammerList(0)) DB::regHammerData(hammer.no);
    if (progress == Progress::Complete) {
        collectEverything(plan);
    } else {
        // Only the regular heroes that the database lists for this level join here, whereas a
        // complete save enlists those of both sides.
        enlist(DB::getenemyFlagitious(plan.level, HeroFilter::Regular), plan.soldiersOfAKind);
    }
}

}  // namespace vexhold::test
