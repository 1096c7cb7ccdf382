/*
 * Follows what happens when experience or feats earn a new level, a costume or the advisor. A test
 * sets the stored experience, then either wins a staged duel or calls visitAndCheckLevel() to
 * reach the check without one. The popups come one after another and hold the battle meanwhile, so
 * the order of button presses is part of what is tested. Other tests cover the two endings and
 * popups that collide with the king's death or the quit dialog.
 */
#include "castle/Castle.h"
#include "core/Random.h"
#include "support/FakeHost.h"

namespace vexhold::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Levels : public Castle {
protected:
    // Sets the total to exactly the level's threshold; the player's level itself changes only when
    // the castle checks it.
    static void earnLevel(int level) { give(pref::exp, DB::getFlagitiousData(level).exp); }

    /// A duel that the castle wins 2.8 s after the area closes.
    static void stageVictory(int floorNo = 1, int x = 160) {
        own(kMinotaur, floorNo, {x, 200});
        invade(kVillager, floorNo, {x, 200});
    }

    /// Opens the castle, wins its duel and waits for the popup with that text.
    void winUntil(const std::string& text, double limit) {
        // The duel has to be stored before visit() loads the floor, and runs only once the area is
        // closed.
        stageVictory();
        visit();
        toggleArea();
        untilText(text, limit);
    }

    void untilLevelPopup(const std::string& heading) {
        untilText(heading, 10);
        wait(0.3);
    }

    // Charm progress counts from the experience saved in motestart. Storing the current total
    // there and then adding the next row's threshold makes exactly one charm level due.
    void beginCharmAt(int level) {
        beginAt(100);
        give(pref::isMode, 1);
        give(pref::mons99, true);
        give(pref::motelevel, level);
        give(pref::motestart, pref::exp.get());
        give(pref::exp, pref::exp.get() + DB::getMoteData(level + 1).exp);
    }
};

TEST_F(Levels, AVictoryBringsOneLevelAndStopsTheBattleUntilItsPopupCloses) {
    beginAt(2);
    // Enough for level 6, yet the player goes from 2 to 3 and is still at 3 after the popup
    // closes, even with a second victory in between.
    earnLevel(6);
    // The second duel ends while the first one's level is on its way.
    stageVictory(1, 80);
    stageVictory(1, 240);
    visit();
    toggleArea();
    untilLevelPopup("惡名Lv. 3");
    EXPECT_FALSE(castle().isFighting());
    EXPECT_EQ(pref::subname.get(), DB::getFlagitiousData(3).comment);
    EXPECT_FALSE(DB::getMyZukanCheck(ZukanType::Flagitious, 3).empty());
    EXPECT_EQ(DB::getActionHistory().at(0).value, 3);
    EXPECT_FALSE(showsPicture("who.png"));
    press(kClose);
    EXPECT_EQ(pref::flagitious.get(), 3);
    EXPECT_TRUE(castle().isFighting());
}

TEST_F(Levels, ThePopupSharesSavesAndLinksToTheStore) {
    beginAt(60);
    earnLevel(61);
    visitAndCheckLevel();
    untilLevelPopup("惡名Lv. 61");
    FakeHost host;
    press("sns_icon3.png");
    EXPECT_THAT(host.calls, Contains(HasSubstr("【Vexhold】\n惡名Lv.61\n" + pref::subname.get() + "\n")));
    press("who.png");
    EXPECT_THAT(host.calls, Contains(HasSubstr("tarvostore.php")));
    press("sns_icon4.png");
    // The second press must not add another notice, which the count of 1 checks.
    press("sns_icon4.png");
    EXPECT_EQ(std::ranges::count(texts(), "圖像的保存完畢"), 1);
    press(kClose);
    EXPECT_FALSE(shows(CastleTag::LevelUp) || shows(CastleTag::PictureSaved));
}

TEST_F(Levels, EveryTenthLevelChangesTheCostumeEvenInMidScroll) {
    beginAt(9);
    earnLevel(10);
    give(pref::maxfloor, 3);
    stageVictory();
    visit();
    toggleArea();
    // The duel ends 2.8 s after the area closes, so a floor change started at 1.8 s is under way
    // when the popup appears.
    wait(1.8);
    press("floorselect_button2.png");
    untilText("英姿颯爽", 1);
    // The king is in the dark half of a blink.
    until(
        "a blink", [this] { return !onFloor<King>(3).at(0)->isVisible(); }, 5);
    press(kOk);
    EXPECT_TRUE(showsPicture("king02_1.png"));
    EXPECT_EQ(onFloor<King>(3).size(), 1u);
    // The scroll has to end exactly on floor 3: floor 1 at -1136, floor 2 at -568 and floor 3 at
    // 0.
    for (const int floorNo : {1, 2, 3})
        EXPECT_NEAR(castle().child(floorNo)->position().y, (floorNo - 3) * 568, 0.01);
    EXPECT_EQ(castle().child<engine::Sprite>(61)->pictureName(), "floor3.png");
    EXPECT_EQ(pref::kingno.get(), 2);
    EXPECT_TRUE(DB::getmyKingData(2));
    untilLevelPopup("惡名Lv. 10");
}

TEST_F(Levels, TheCostumeChangeIsHeardToTheEndWhenItsPopupClosesEarly) {
    beginAt(9);
    earnLevel(10);
    winUntil("英姿颯爽", 3);
    press(kOk);
    // Long enough for both sounds; each must be heard once, neither cut off by the closed popup
    // nor played twice.
    wait(7);
    EXPECT_EQ(timesHeard("heart1.mp3"), 1);
    EXPECT_EQ(timesHeard("revival.mp3"), 1);
}

TEST_F(Levels, TheLastNotorietyLevelLeadsToTheEnding) {
    beginAt(99);
    earnLevel(100);
    visitAndCheckLevel();
    press(kOk);
    until("DummyMenuLayer", 3);
    EXPECT_EQ(std::tuple(pref::flagitious.get(), pref::kingno.get(), pref::isMax.get()),
              std::tuple(100, 11, true));
    EXPECT_EQ(pref::subname.get(), DB::getFlagitiousData(100).comment);
}

// Below the top, charm changes its own title and leaves notoriety at 100. Level 10 leads to the
// ending with costume 20, puts the charm title into subname and, unlike notoriety's end, leaves
// isMax false.
TEST_F(Levels, CharmHasItsOwnLadderAndItsOwnEnd) {
    beginCharmAt(8);
    visitAndCheckLevel();
    untilLevelPopup("魅力值Lv. 9");
    EXPECT_EQ(pref::motesname.get(), DB::getMoteData(9).comment);
    EXPECT_EQ(pref::flagitious.get(), 100);

    beginCharmAt(9);
    visitAndCheckLevel();
    press(kOk);
    until("DummyMenuLayer", 3);
    EXPECT_EQ(std::tuple(pref::motelevel.get(), pref::kingno.get(), pref::isMax.get()),
              std::tuple(10, 20, false));
    EXPECT_EQ(pref::subname.get(), DB::getMoteData(10).comment);
}

TEST_F(Levels, AtTheTopTheCheckOnlyClosesTheSettlement) {
    beginAt(100);
    // Thirty defeats win a costume at level 30 in the next test, but at level 100 the check offers
    // nothing.
    give(pref::losecnt, 30);
    visitAndCheckLevel();
    EXPECT_FALSE(shows(CastleTag::Settlement) || shows(CastleTag::Advisor));
}

TEST_F(Levels, FeatsWinRareCostumesOneACheck) {
    beginAt(30);
    give(pref::losecnt, 30);
    give(pref::king17check, 30);
    give(pref::king18check, 50);
    for (int i = 0; i < 100; ++i) DB::regAggressionRecode({.isDead = 1});
    // All four feats are fulfilled from the start, yet each check grants one costume, in this
    // order. The fifth check finds nothing left to give.
    for (const int costume : {13, 17, 18, 22}) {
        visitAndCheckLevel();
        press(kOk);
        EXPECT_EQ(pref::kingno.get(), costume);
        EXPECT_TRUE(DB::getmyKingData(costume));
    }
    visitAndCheckLevel();
    EXPECT_FALSE(shows(CastleTag::Advisor));
}

TEST_F(Levels, ALevelThatFallsDueUnderACostumePopupWaitsForALaterCheck) {
    beginAt(9);
    // One victory leaves the total short of level 10 and two reach it. The first brings up the
    // costume for 30 defeats, and the second makes the level due while that popup is still open.
    give(pref::exp, DB::getFlagitiousData(10).exp - 15);
    give(pref::losecnt, 30);
    stageVictory(1, 80);
    stageVictory(1, 240);
    visit();
    toggleArea();
    untilText("新衣裝增加", 3);
    ASSERT_GE(pref::exp.get(), DB::getFlagitiousData(10).exp);
    press(kOk);
    untilText("英姿颯爽");
    press(kOk);
    untilLevelPopup("惡名Lv. 10");
}

TEST_F(Levels, ADeathPopupThatComesUpUnderACostumePopupWaitsItsTurn) {
    beginAt(9);
    earnLevel(10);
    winUntil("英姿颯爽", 3);
    // Stops the second hero's movement and puts him beside the king, so that the king falls while
    // the costume popup is open.
    onFloor<Enemy>(1).at(1)->stopAllActions();
    onFloor<Enemy>(1).at(1)->setPosition({170, 360});
    untilText("魔王死亡", 3);
    // The death popup is already there but lies beneath the other one, so its button must not lead
    // to the shop yet. The same press is tried again under the level popup and works once that is
    // closed.
    press(kYes);
    ASSERT_EQ(screen(), "MainGameLayer");

    press(kOk);
    untilLevelPopup("惡名Lv. 10");
    press(kYes);
    press(kClose);
    press(kYes);
    EXPECT_EQ(screen(), "ShopLayer");
}

// At 22 the advisor needs the 100 recorded deaths as well; at 92 the level is enough. Neither is a
// tenth level, so no costume popup comes in between. A further check must not bring the advisor
// again, and the count stays at one.
TEST_F(Levels, TheAdvisorJoinsOnceAndTheBattleGoesOn) {
    for (const int level : {21, 91}) {
        beginAt(level, {.name = std::to_string(level)});
        earnLevel(level + 1);
        if (level < 90) {
            for (int i = 0; i < 100; ++i) DB::regBattleRecode({.isDead = 1});
        }
        stageVictory();
        visit();
        toggleArea();
        untilLevelPopup("惡名Lv. ");
        press(kClose);
        EXPECT_TRUE(showsText(level < 90 ? "還是看我的吧" : "出場的時候了"));
        press(kOk);
        EXPECT_TRUE(castle().isFighting());
        visitAndCheckLevel();
        EXPECT_FALSE(shows(CastleTag::Advisor));
        EXPECT_EQ(DB::getMyMonsCnt(99), 1);
    }
}

TEST_F(Levels, CancellingTheQuitDialogLeavesABattleHeldByAPopupStill) {
    struct Case {
        int level;
        const char* popup;
        bool lessonDue = false;
    };
    // Three things that hold a battle: a level popup, a costume popup, and a lesson that opens
    // only after the level popup is closed. Cancelling the quit dialog must not release any of
    // them.
    const Case cases[] = {{2, "惡名Lv. 3"}, {9, "英姿颯爽"}, {4, "惡名Lv. 5", true}};
    for (const auto& [level, popup, lessonDue] : cases) {
        SCOPED_TRACE(popup);
        beginAt(level, {.name = std::to_string(level)});
        if (lessonDue) give(pref::tutorial3, false);
        earnLevel(level + 1);
        winUntil(popup, 10);
        if (lessonDue) {
            wait(0.3);
            press(kClose);
            ASSERT_TRUE(shows(CastleTag::Tutorial));
        }
        back();
        press(kNo);
        EXPECT_FALSE(castle().isFighting());
    }

    // Tests both orders: the king already down when the dialog opens, and the king falling while
    // it is open. In either case No must leave the battle stopped.
    for (const bool underTheDialog : {false, true}) {
        SCOPED_TRACE(underTheDialog ? "the king falls under the dialog" : "the king is down");
        beginAt(2, {.name = underTheDialog ? "falling" : "fallen"});
        // A step from the king, and on its way when the dialog opens.
        invade(kVillager, 1, {170, 340});
        visit();
        toggleArea();
        wait(1);
        if (underTheDialog) back();
        untilText("魔王死亡", 5);
        if (!underTheDialog) back();
        press(kNo);
        EXPECT_FALSE(castle().isFighting());
    }
    untilPicture("fukidashi.png", 16);  // he still grumbles while he is down
}

}  // namespace
}  // namespace vexhold::test
