// The raids' deeds, each killed at every write: the hunting lesson's traps, soldiers bought, a battle's fee,
// and the results of a hunt, of a battle and of one abroad with its defector, whose fights are killed too.

#include <gmock/gmock.h>

#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Navigation.h"
#include "core/Pref.h"
#include "core/Random.h"
#include "shake/Deeds.h"
#include "support/ReadOnly.h"

namespace vexhold::test {
namespace {

constexpr char kHuntBar[] = "titlebar01_1.png";
constexpr char kBattleBar[] = "titlebar02_1.png";
constexpr char kBuyBar[] = "titlebar24_1.png";
constexpr char kRangedBar[] = "titlebar21_1.png";
constexpr char kFirstGround[] = "咩咩草原";
/// A ranged hero of the lowest levels, whom the player has met, and so can buy.
constexpr int kRangedHero = 5;
/// A hero strong enough to take any castle of the middle levels.
constexpr int kChampion = 37;
/// The marker of soldiers in the reserve.
constexpr int kAtHome = 0;
constexpr int kSoldiersPrice = 10'000;

class RaidDeeds : public Deeds {
protected:
    void toAttackMenu() {
        playToCastle();
        nav::toRouter(Route::Attack);
        until("DummyMenuLayer");
        until("AttackLayer");
    }

    /// A player who may buy soldiers.
    static void allowPurchase() {
        const GuardedWrite guard(Guard::UserInfo);
        pref::flagitious.set(50);
        DB::setZukanList(kRangedHero, ZukanType::Enemy);
    }

    /// Sends in soldiers and watches them fight to the end.
    void fightToTheEnd(int soldiers) {
        fight(soldiers);
        untilPicture(kResult, 620);
        wait(3);
    }
};

TEST_F(RaidDeeds, TheTrapsOfTheHuntingLessonComeWithIt) {
    install(Progress::Middle, [] {
        const vexhold::Deed deed;
        pref::tutorialhunt.set(false);
        pref::tutorialhunt2.set(false);
        // Few enough kinds of soldier for the gift.
        DB::refreshBrainwashList(4);
    });
    sweep("the hunting lesson's traps", {.reach =
                                             [this] {
                                                 toAttackMenu();
                                                 press(kHuntBar);
                                                 pressText(kFirstGround);
                                                 untilText("增加電流陷阱3個");
                                             },
                                         .act =
                                             [this] {
                                                 press(kOk);
                                                 wait(0.5);
                                             }});
}

TEST_F(RaidDeeds, BoughtSoldiersComeWithTheirPayment) {
    install(Progress::Middle, allowPurchase);
    const int swept = sweep("a purchase of soldiers", {.reach =
                                                           [this] {
                                                               toAttackMenu();
                                                               press(kBuyBar);
                                                               press(kRangedBar);
                                                           },
                                                       .act =
                                                           [this] {
                                                               press(kYes);
                                                               wait(0.5);
                                                           }});
    EXPECT_GE(swept, 4);
}

TEST_F(RaidDeeds, BoughtSoldiersThatCannotBeStoredCostNothing) {
    begin();
    skipTutorials();
    allowPurchase();
    {
        const GuardedWrite guard(Guard::UserInfo);
        pref::point.set(kSoldiersPrice);
    }
    nav::toRouter(Route::Attack);
    until("AttackLayer");
    press(kBuyBar);
    press(kRangedBar);
    {
        const ReadOnlyFolder folder(dataFolder());
        press(kYes);
        EXPECT_TRUE(showsText("保存失敗"));
        EXPECT_FALSE(showsPicture("ribbon5.png")) << "nothing is shown as bought";
        EXPECT_EQ(pref::point.get(), kSoldiersPrice);
    }
    EXPECT_TRUE(DB::getBrainwashList(SoldierGroup::All).empty());
}

TEST_F(RaidDeeds, ABattlesFeeIsChargedAtItsStartOrNotAtAll) {
    // The day's free battle is used up, so that this one has a fee.
    install(Progress::Middle, [] {
        const GuardedWrite guard(Guard::Param);
        pref::battlelogin.set(Common::nowDateStr());
    });
    sweep("a battle's fee", {.reach =
                                 [this] {
                                     toAttackMenu();
                                     press(kBattleBar);
                                     press(kBattleBar);
                                 },
                             .act =
                                 [this] {
                                     press(kYes);
                                     until("BattleLayer");
                                     fight(1);
                                     wait(0.5);
                                 }});
}

TEST_F(RaidDeeds, AHuntLandsWholeAndAKilledOneSendsNobodyAway) {
    install(Progress::Middle);
    sweep("a hunt", {.reach =
                         [this] {
                             toAttackMenu();
                             press(kHuntBar);
                             pressText(kFirstGround);
                             press(kYes);
                             until("HeadHuntLayer");
                         },
                     .act = [this] { fightToTheEnd(8); }});
}

TEST_F(RaidDeeds, ADefectorFromAnotherWorldComesWithTheResult) {
    install(Progress::Middle, [] {
        // Champions only, so that the battle is won.
        const vexhold::Deed deed;
        DB::delBrainwashListALL(kAtHome);
        for (int i = 0; i < 30; ++i) DB::regBrainwashList(kChampion, DB::findEnemy(kChampion)->hp);
    });
    sweep("a battle abroad", {.reach =
                                  [this] {
                                      toAttackMenu();
                                      seekOpponent(true);
                                      until("BattleLayer");
                                      fight(30);
                                  },
                              .act =
                                  [this] {
                                      // The report is under way once the fight is over.
                                      untilPicture("loading1.png", 620);
                                      {
                                          // The luck that brings a defector, who is drawn with the result.
                                          const draw::Override luck([] { return 0.4f; });
                                          untilPicture(kResult);
                                      }
                                      press(kOk);
                                      until("WorldRecruitLayer");
                                  }});
}

TEST_F(RaidDeeds, ABattlesResultRecordAndHammerLandTogether) {
    install(Progress::Middle);
    sweep("a battle", {.reach =
                           [this] {
                               toAttackMenu();
                               seekOpponent();
                               until("BattleLayer");
                           },
                       .act = [this] { fightToTheEnd(8); }});
}

}  // namespace
}  // namespace vexhold::test
