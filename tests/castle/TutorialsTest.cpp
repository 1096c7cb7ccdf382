/*
 * Plays through the castle's lessons by pressing their buttons and checks what they show, reward
 * and hold up. A lesson counts as seen once it is confirmed, not when it appears, and that flag
 * lives in the preferences between visits. Lessons can also pause the fighting, which confirming
 * them must resume.
 */
#include "castle/Castle.h"

namespace vexhold::test {
namespace {

class Tutorials : public Castle {
protected:
    // Call it only while the pointer is on screen, as the child is used directly.
    engine::Point pointer() const { return castle().child(CastleTag::Pointer)->position(); }
};

TEST_F(Tutorials, LeadANewPlayerFromRecruitingToTheFirstFight) {
    begin();
    visit();
    EXPECT_TRUE(showsText("僱傭3名部下"));
    press(kOk);
    EXPECT_EQ(pointer(), engine::Point(134, 120));

    for (int i = 0; i < 3; ++i) own(kSkeleton);
    visit();
    EXPECT_TRUE(showsText("進行位置分配"));
    press(kOk);
    EXPECT_TRUE(showsPicture("finger.png"));
    drag(slot(0), {160, 210});
    EXPECT_TRUE(showsText("按下[開閉]"));
    press(kOk);
    EXPECT_EQ(pointer(), engine::Point(280, 240));
    for (const int x : {100, 220}) drag(slot(0), {x, 210});
    EXPECT_FALSE(shows(CastleTag::Tutorial));
    toggleArea();
    EXPECT_FALSE(shows(CastleTag::Pointer));

    untilText("惡名Lv. 2");
    wait(0.3);
    press(kClose);
    EXPECT_TRUE(showsText("魔王級別上升"));
    EXPECT_FALSE(castle().isFighting());
    press(kOk);
    EXPECT_TRUE(castle().isFighting());
}

TEST_F(Tutorials, RewardOnceAndComeAgainUntilTheyHave) {
    const struct {
        int level;
        pref::Bool seen;
        const char* text;
        // Balances expected after the lesson, not the amounts it adds.
        int tickets, gold;
    } lessons[] = {{5, pref::tutorial3, "贈送一張", 1, 1000},
                   {10, pref::tutorial4, "「獵場」解禁", 1, 3000},
                   {20, pref::tutorial5, "「挑戰對手」解禁", 2, 3000}};
    for (const auto& lesson : lessons) {
        beginAt(lesson.level);
        lesson.seen.set(false);
        visit();
        // The second visit comes before any button is pressed, so the lesson has to appear again.
        // After the press a further visit must neither show it nor pay twice.
        visit();
        EXPECT_TRUE(showsText(lesson.text));
        press(kOk);
        EXPECT_TRUE(showsText(std::to_string(lesson.gold)));
        visit();
        EXPECT_FALSE(shows(CastleTag::Tutorial));
        EXPECT_EQ(pref::rticket.get(), lesson.tickets);
        EXPECT_EQ(pref::point.get(), lesson.gold);
    }
}

TEST_F(Tutorials, EachButtonOfAStackActsForItsOwnPopup) {
    beginAt(5);
    pref::tutorial3.set(false);
    pref::tutorialhammer.set(false);
    DB::regHammerData(1);
    visit();
    // Two popups are stacked here. The first press may confirm only the hammer lesson; tutorial3
    // must stay unset until the second.
    press(kOk);
    EXPECT_TRUE(pref::tutorialhammer.get());
    EXPECT_FALSE(showsText("性格改變之錘") || pref::tutorial3.get());
    press(kOk);
    EXPECT_TRUE(pref::tutorial3.get());
}

TEST_F(Tutorials, ALapsedLessonStillRestartsTheBattle) {
    beginAt(6);
    give(pref::exp, DB::getFlagitiousData(7).exp);
    own(kMinotaur, 1, {160, 200});
    invade(kVillager, 1, {160, 200});
    visit();
    toggleArea();
    untilText("惡名Lv. 7", 10);
    wait(0.3);
    press(kClose);
    EXPECT_TRUE(showsText("該是購入陷阱"));
    // Moving on to level 8 while the level 7 lesson is open makes it lapse. Its button must still
    // restart the fighting, but without showing a pointer.
    give(pref::flagitious, 8);
    press(kOk);
    EXPECT_TRUE(castle().isFighting());
    EXPECT_FALSE(shows(CastleTag::Pointer));
}

}  // namespace
}  // namespace vexhold::test
