#include <gmock/gmock.h>

#include <functional>
#include <string_view>

#include "castle/MainGameLayer.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Navigation.h"
#include "core/Pref.h"
#include "shake/Deeds.h"
#include "support/ReadOnly.h"

namespace vexhold::test {
namespace {

constexpr int kGuardsman = 11;
constexpr int kVillager = 1;
constexpr int kChest = 1;
constexpr engine::Point kOpenCloseTab{270, 205};
/// The first thumbnail of the strip, in the open selection area.
constexpr engine::Point kFirstThumbnail{40, 148};
/// Within reach of the king's throne on his floor.
constexpr engine::Point kByTheThrone{170, 360};
constexpr char kDismiss[] = "button10_1.png";

/// The castle's own deeds: what it settles when the player comes back, and what it pays out during play.
class DeedsCastle : public Deeds {
protected:
    /// Plays to the castle, makes the change there, and leaves it for the shop, so that what the castle
    /// stores as it leaves is not part of the deed.
    void reachCastleAfter(const std::function<void()>& change) {
        playToCastle();
        guarded(change);
        nav::toRouter(Route::Shop);
        until("ShopLayer", 10);
    }

    /// The castle, entered again by way of the menu's router, as after any other screen.
    void returnToCastle() {
        nav::toRouter(Route::Castle);
        until("MainGameLayer", 10);
    }

    /// Sweeps the settlement that the castle makes as the player comes back to it after the change, until
    /// `settled`, given the soldiers before and now, says that the captives have joined. A start after a kill
    /// makes the settlement again, so the starts before and after it may agree.
    void sweepSettlement(std::string_view what, const std::function<void()>& change,
                         const std::function<bool(int soldiers, int now)>& settled) {
        sweep(what, {.reach = [&] { reachCastleAfter(change); },
                     .act =
                         [&] {
                             const int soldiers = soldierCount();
                             returnToCastle();
                             until(
                                 "the captives", [&] { return settled(soldiers, soldierCount()); }, 1);
                         },
                     .nextStartRepeatsIt = true});
    }

    /// Closes the selection area, which lets the battle run.
    void letTheBattleRun() {
        tap(kOpenCloseTab);
        wait(0.4);
    }

    static void guarded(const std::function<void()>& change) {
        const GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo, Guard::Param});
        change();
    }

    static int soldierCount() {
        int count = 0;
        for (const SoldierCount& kind : DB::getBrainwashList(SoldierGroup::All)) count += kind.cnt;
        return count;
    }

    /// A small haul from a hunt, whose result's close makes the castle check the level and its rewards.
    static void bankAHaul() {
        pref::stockpoint.set(1);
        pref::isHunt.set(true);
    }

    /// Plays to the castle and closes the result of the haul.
    void checkTheLevel() {
        playToCastle();
        press(kClose);
    }

    /// Takes every monster and trap of the floor into the box.
    static void clearFloor(int floorNo) {
        for (const OwnedMonster& row : DB::getMonsListData(MonsStatus::NotDead, floorNo)) {
            DB::setMonsStatus(row.no, kOffFloor, MonsStatus::Normal, -1, 0, 0, "");
        }
        for (const OwnedTrap& row : DB::getTrapListData(floorNo)) DB::setTrapStatus(row.no, kOffFloor, 0, 0);
    }

    /// Nothing of the first floor but a chest, and a guardsman who stands on it.
    static void stageACatch() {
        clearFloor(1);
        DB::regTrapList(kChest);
        DB::setTrapStatus(DB::getTrapListData(DB::kEveryFloor).back().no, 1, 160, 250);
        DB::regEnemyStatus(kGuardsman, 0);
        DB::setEnemyStatus(DB::getenemyList(kOffFloor).back().no, 1, EnemyStatus::Normal, 0, 160, 250);
        pref::isFirstTrap.set(false);
    }

    /// A castle without defenders, and six heroes at the king's throne.
    static void stageARegicide() {
        for (int floorNo = 1; floorNo <= pref::maxfloor.get(); ++floorNo) clearFloor(floorNo);
        for (int i = 0; i < 6; ++i) {
            DB::regEnemyStatus(kVillager, 0);
            DB::setEnemyStatus(DB::getenemyList(kOffFloor).back().no, pref::maxfloor.get(),
                               EnemyStatus::Normal, 0, kByTheThrone.x + 10 * i, kByTheThrone.y);
        }
    }

    /// Plays to the castle and opens the résumé of the first monster in the box.
    void openAResume() {
        playToCastle();
        hold(kFirstThumbnail, 0.5);
        untilPicture("rireki.png", 1);
    }
};

TEST_F(DeedsCastle, AWonDefenceIsSettledOnceWhereverItIsKilled) {
    install(Progress::Middle);
    const auto attack = [] {
        pref::battlelistno.set(DB::regBattleRecode({.battle_uname = "鄰居",
                                                    .point = 500,
                                                    .exp = 50,
                                                    .battle_enemynum = 5,
                                                    .battle_worldno = Common::getWorldno()}));
    };
    sweepSettlement("the settlement of a won defence", attack,
                    [](int soldiers, int now) { return now == soldiers + 5; });
}

TEST_F(DeedsCastle, ADefenceThatCannotBeSavedIsSettledAtTheNextVisit) {
    begin();
    skipTutorials();
    guarded([] {
        // Captives join only from among the heroes that the player knows.
        for (const EnemyKind& hero : DB::getEnemyAllData(Side::Both)) {
            DB::setZukanList(hero.enemyno, ZukanType::Enemy);
        }
        pref::battlelistno.set(DB::regBattleRecode({.point = 500, .exp = 50, .battle_enemynum = 5}));
    });
    const int gold = pref::point.get();
    const int soldiers = soldierCount();
    {
        const ReadOnlyFolder folder(dataFolder());
        open<MainGameLayer>();
        EXPECT_TRUE(showsText("保存失敗"));
        EXPECT_EQ(pref::point.get(), gold);
        EXPECT_NE(pref::battlelistno.get(), 0);
    }
    EXPECT_EQ(soldierCount(), soldiers);
    press(kOk);
    until("MainGameLayer");
    EXPECT_TRUE(showsText("守衛大勝利"));
    EXPECT_EQ(pref::point.get(), gold + 500);
    EXPECT_EQ(pref::battlelistno.get(), 0);
    EXPECT_EQ(soldierCount(), soldiers + 5);
}

TEST_F(DeedsCastle, ANightAwayIsFoughtOnceWhereverItIsKilled) {
    install(Progress::Middle);
    const auto night = [] { pref::login_time.set(Common::nowDateStr(0, 0, 0, -86400)); };
    sweepSettlement("the settlement of a night away", night,
                    [](int soldiers, int now) { return now > soldiers; });
}

TEST_F(DeedsCastle, AHeroCaughtInPlayIsPaidForWhereverItIsKilled) {
    install(Progress::Middle, [] { guarded(stageACatch); });
    sweep("a hero caught by a trap in the castle",
          {.reach = [this] { playToCastle(); },
           .act =
               [this] {
                   const int soldiers = soldierCount();
                   letTheBattleRun();
                   until(
                       "the catch", [&] { return soldierCount() != soldiers; }, 5);
               }});
}

TEST_F(DeedsCastle, TheAdvisorJoinsOnceWhereverItIsKilled) {
    install(Progress::Middle, [] {
        guarded(bankAHaul);
        // He takes pity on a castle that has lost a hundred defences.
        for (int i = 0; i < 100; ++i) DB::regBattleRecode({.isDead = 1});
    });
    sweep("the advisor joining", {.reach =
                                      [this] {
                                          checkTheLevel();
                                          untilText("還是看我的吧", 5);
                                      },
                                  .act =
                                      [this] {
                                          press(kOk);
                                          wait(0.3);
                                      }});
}

TEST_F(DeedsCastle, AHammerAndThePersonalityThatItGivesLandTogether) {
    install(Progress::Middle);
    sweep("a hammer", {.reach =
                           [this] {
                               openAResume();
                               // The first hammer of the strip, dropped on the card.
                               drag({33, engine::windowSize().height - 35}, {160, 300});
                           },
                       .act =
                           [this] {
                               press(kYes);
                               wait(0.3);
                           }});
}

TEST_F(DeedsCastle, TheKingDiesWithHisInvadersGoneAndTheHistoryToldWhereverItIsKilled) {
    install(Progress::Middle, [] { guarded(stageARegicide); });
    sweep("the king's death", {.reach = [this] { playToCastle(); },
                               .act =
                                   [this] {
                                       const int deaths = pref::losecnt.get();
                                       letTheBattleRun();
                                       until(
                                           "the king's death", [&] { return pref::losecnt.get() > deaths; },
                                           10);
                                   }});
}

TEST_F(DeedsCastle, ADismissedMonsterIsCountedWhereverItIsKilled) {
    install(Progress::Middle);
    sweep("a dismissal", {.reach =
                              [this] {
                                  openAResume();
                                  press(kDismiss);
                              },
                          .act =
                              [this] {
                                  press(kYes);
                                  wait(0.3);
                              }});
}

TEST_F(DeedsCastle, TheFirstMonsterPlacedEndsItsLessonWhereverItIsKilled) {
    // One of the first floor's monsters is in the box, and the lesson of placing it is still to come.
    install(Progress::Early, [] {
        guarded([] {
            const OwnedMonster placed = DB::getMonsListData(MonsStatus::NotDead, 1).at(0);
            DB::setMonsStatus(placed.no, kOffFloor, MonsStatus::Normal, -1, 0, 0, "");
            pref::tutorial2.set(false);
        });
    });
    sweep("the first monster placed", {.reach =
                                           [this] {
                                               playToCastle();
                                               press(kOk);
                                           },
                                       .act =
                                           [this] {
                                               drag(kFirstThumbnail, {160, 300});
                                           }});
}

/// An award that the castle gives when a result's popup closes.
struct Award {
    const char* name;
    const char* what;
    void (*prepare)();
    const char* popup;  ///< On view before the award is stored, and closed by its OK.
    bool (*given)();
};

void PrintTo(const Award& award, std::ostream* out) {
    *out << award.what;
}

void dueForLevel(int level) {
    pref::flagitious.set(level);
    pref::exp.set(DB::getFlagitiousData(level + 1).exp);
}

const Award kAwards[] = {
    {"Level", "a level gained", [] { dueForLevel(45); }, nullptr,
     [] { return pref::flagitious.get() == 46; }},
    {"LevelWithItsCostume", "a level gained with its costume", [] { dueForLevel(49); }, "英姿颯爽",
     [] { return pref::flagitious.get() == 50; }},
    {"TopLevel", "the top level gained with its costume", [] { dueForLevel(99); }, "英姿颯爽",
     [] { return pref::flagitious.get() == 100; }},
    {"CostumeOfThirtyDeaths", "a costume won by dying thirty times", [] { pref::losecnt.set(30); },
     "死亡頻率", [] { return pref::king13.get(); }},
};

class DeedsOfAnAward : public DeedsCastle, public testing::WithParamInterface<Award> {};

TEST_P(DeedsOfAnAward, IsGivenOnceWhereverItIsKilled) {
    const Award& award = GetParam();
    install(Progress::Middle, [&] {
        guarded([&] {
            award.prepare();
            bankAHaul();
        });
    });
    sweep(award.what, {.reach =
                           [&] {
                               checkTheLevel();
                               if (award.popup) untilText(award.popup, 5);
                           },
                       .act =
                           [&] {
                               if (award.popup) press(kOk);
                               until(award.what, award.given, 5);
                           }});
}

INSTANTIATE_TEST_SUITE_P(Castle, DeedsOfAnAward, testing::ValuesIn(kAwards), kByName);

}  // namespace
}  // namespace vexhold::test
