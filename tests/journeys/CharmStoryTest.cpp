/*
 * Plays the late game on a save pushed to just below each threshold: the notoriety ending, the
 * charm prologue, the charm ending and the weddings. Relaunches in the middle of the prologue and
 * of the first wedding show that unfinished steps leave no trace. The second wedding leads into
 * another charm round, the third back to the first notoriety level. The steps share one save, so
 * each relies on the state the one before it left.
 */
#include <gmock/gmock.h>

#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "support/Journey.h"

namespace vexhold {
namespace {

using namespace testing;

/// From just short of the last notoriety level through both endings and two weddings, back to level 1.
class CharmStory : public test::Journey, public WithParamInterface<bool> {
protected:
    void relaunch() {
        launch({.shortScreen = GetParam()});
        press(kSkip);
        until("StartMenu");
        press("button_start.png");
    }

    /// Leaves the king one point short of `exp`, with the spoils of a hunt waiting at the castle.
    static void standJustBelow(pref::Int ladder, int level, int exp) {
        // The ten points in stock outweigh the single missing one: exp - 1 + 10 = exp + 9, so
        // paying them out crosses the threshold.
        const GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo});
        ladder.set(level - 1);
        pref::exp.set(exp - 1);
        pref::stockexp.set(10);
        pref::isHunt.set(true);
    }

    // The haul's popup has to be closed first, since the costume's popup comes after it.
    void collectSpoilsAndLastCostume() {
        until("MainGameLayer");
        press(kClose);
        untilText("英姿颯爽");
        press(kOk);
    }

    void reachTheCharmEnding() {
        // Charm is counted from the experience held when the round began, so the threshold is
        // added to motestart.
        standJustBelow(pref::motelevel, 10, pref::motestart.get() + DB::getMoteData(10).exp);
        relaunch();
        collectSpoilsAndLastCostume();
        until("MoteEndingLayer");
        EXPECT_EQ(pref::motelevel.get(), 10);
    }

    // Leaves an ending by way of its picture; the later passes press kSkip instead and need no
    // wait.
    void tapTheHiddenKing(const char* picture) {
        wait(84);
        press(picture);
    }

    void talk(int steps) {
        for (int step = 0; step < steps; ++step) {
            untilText("▼接下來");
            pressText("▼接下來");
        }
    }

    // Stops with the way on pressed but its question unanswered. The wedding counts only after
    // confirmAndReturnToTheCastle(), which lets a test relaunch in between.
    void marry(const char* bride, const char* wayOn) {
        press(bride);
        press(kYes);
        untilPicture(wayOn);
        press(wayOn);
    }

    void confirmAndReturnToTheCastle() {
        press(kYes);
        until("MainGameLayer");
        EXPECT_TRUE(Common::isValidStateUserInfo() && Common::isValidStateParam());
    }
};

TEST_P(CharmStory, LeadsThroughBothEndingsAndEitherWayOn) {
    begin({.shortScreen = GetParam()});
    skipTutorials();
    // Monster 99 is owned before the ending so that its absence after the prologue means
    // something.
    DB::regMonsStatus(99, 200, Personality::Dark, Attribute::Evil, 5);
    standJustBelow(pref::flagitious, 100, DB::getFlagitiousData(100).exp);
    relaunch();
    collectSpoilsAndLastCostume();
    until("EndingLayer");
    EXPECT_EQ(pref::kingno.get(), 11);
    tapTheHiddenKing("king11_1.png");
    until("MotePrologueLayer");

    // Closing the game half-way only makes the prologue start over.
    talk(2);
    relaunch();
    until("MotePrologueLayer");
    // All five steps are needed again: the two read before the relaunch do not count.
    talk(5);
    untilPicture(kCharmButton);
    press(kCharmButton);
    until("MainGameLayer");
    EXPECT_TRUE(showsPicture("status2_bg.png"));
    // With both equal, the new round begins at zero charm.
    EXPECT_EQ(pref::motestart.get(), pref::exp.get());
    EXPECT_EQ(pref::motesname.get(), DB::getFlagitiousData(100).comment);
    EXPECT_EQ(DB::getMyMonsCnt(99), 0);

    reachTheCharmEnding();
    tapTheHiddenKing("king20_1.png");
    until("MoteSelectLayer");
    untilPicture("gacha_cutin2.png");
    talk(3);
    marry("thumbnail_monster027.png", kCharmButton);

    // Nor does a wedding count before the last answer.
    relaunch();
    until("MoteEndingLayer");
    EXPECT_THAT(DB::getMyZukanList(ZukanType::Photo, false), IsEmpty());
    press(kSkip);
    talk(3);
    marry("thumbnail_monster015.png", kCharmButton);
    confirmAndReturnToTheCastle();
    EXPECT_TRUE(showsText("第2回合"));
    EXPECT_EQ(pref::motelevel.get(), 0);
    EXPECT_EQ(pref::motestart.get(), pref::exp.get());

    reachTheCharmEnding();
    press(kSkip);
    // Read before the wedding, to show that starting over leaves the gold alone.
    const int gold = pref::point.get();
    // No talk comes first this time: after an earlier round the brides are offered at once.
    marry("thumbnail_monster061.png", "button_restart.png");
    confirmAndReturnToTheCastle();
    EXPECT_TRUE(showsText(DB::getFlagitiousData(1).comment));
    // Level, experience and mode are reset, while motenum survives the restart.
    EXPECT_THAT(run("pref flagitious\npref exp\npref isMode\npref motenum"), ElementsAre("1", "0", "0", "1"));
    EXPECT_EQ(pref::point.get(), gold);
    EXPECT_EQ(DB::getMyMonsCnt(98), 1);
    // Two photos for the two confirmed weddings; the one abandoned by the relaunch left none.
    EXPECT_THAT(DB::getMyZukanList(ZukanType::Photo, false),
                ElementsAre(Field(&ZukanEntry::itemno, 1), Field(&ZukanEntry::itemno, 4)));
}

INSTANTIATE_TEST_SUITE_P(Screen, CharmStory, Bool(),
                         [](const auto& info) { return info.param ? "Short" : "Tall"; });

}  // namespace
}  // namespace vexhold
