/*
 * Plays through the hiring screen: its tutorial, the conditions for each rank, payment in gold or
 * tickets, and the refusals. Most tests set gold, tickets or progress before opening ScoutLayer,
 * choose a bar, adjust the number of draws in the popup and confirm, then compare the balance and
 * the number of monsters with what was paid. The lounge holds ten monsters, which bounds several
 * of the expected numbers.
 */
#include <fstream>

#include "collection/CollectionTest.h"
#include "collection/ScoutLayer.h"
#include "engine/system/Files.h"

namespace vexhold::test {
namespace {

constexpr char kRankA[] = "titlebar14_1.png";
constexpr char kRankB[] = "titlebar15_1.png";

class Lottery : public CollectionTest {
protected:
    void more() { tap({240, 274}); }
    void fewer() { tap({80, 274}); }
};

TEST_F(Lottery, TheAdvisorSeesANewPlayerThroughThreeHires) {
    // The fixture marks every tutorial as seen, so this one has to be switched on again.
    pref::tutorial1.set(false);
    set({{pref::rticket, 1}});
    open<ScoutLayer>();
    untilPicture("arrow.png", 1);
    press(kTickets);
    EXPECT_TRUE(showsText("首先從[C級別]中"));
    press(kOk);

    for (int hires = 0; hires < 3; ++hires) {
        // The tutorial may not count as finished before the third hire.
        EXPECT_FALSE(pref::tutorial1.get());
        press(kRankC);
        press(kYes);
        untilPicture("gacha_saiyou.png");
        press(kClose);
        until("ScoutLayer");
    }
    // Three hires at 100 G each from the initial 1000.
    EXPECT_EQ(pref::point.get(), 700);
    EXPECT_TRUE(showsText("已經僱傭了3名"));
    press(kOk);
    untilPicture("arrow.png", 1);

    open<ScoutLayer>();
    EXPECT_FALSE(showsText("已經僱傭了3名"));
    // Ten places less the three monsters hired.
    EXPECT_TRUE(showsText("休息室有7個空位"));
}

TEST_F(Lottery, AnArrowPointsOutTheFirstTicketUntilARankIsTapped) {
    pref::tutorial4.set(false);
    set({{pref::rticket, 1}, {pref::flagitious, 5}});
    open<ScoutLayer>();
    untilPicture("arrow.png", 1);
    press(kTickets);
    // The call is expected to time out: once a rank has been tapped, the arrow must not come back.
    EXPECT_THROW(untilPicture("arrow.png", 1), drive::Failure);
}

TEST_F(Lottery, RanksOpenAtTheirThresholds) {
    set({{pref::point, 2000}, {pref::delcnt, 999}, {pref::flagitious, 19}});
    open<ScoutLayer>();
    // Both ranks are one short of their condition, 999 of 1000 kills and level 19 of 20.
    EXPECT_EQ(timesShown("lock.png"), 2);
    for (const auto& [bar, distance] :
         {std::pair{kRankA, "討伐1000人還差 1 人"}, {kRankB, "Lv20為止還有1"}}) {
        press(bar);
        EXPECT_TRUE(showsText(distance));
        press(kOk);
    }

    set({{pref::delcnt, 1000}, {pref::flagitious, 20}});
    open<ScoutLayer>();
    EXPECT_EQ(timesShown("lock.png"), 0);
    press(kRankB);
    EXPECT_TRUE(showsText("500G"));
    press(kNo);
    press(kRankA);
    EXPECT_FALSE(popupHasPlus());
    press(kYes);
    // One draw of rank A takes the whole 2000 G, an amount that just suffices and so brings up no
    // plus button.
    EXPECT_EQ(pref::point.get(), 0);
    EXPECT_GE(DB::getMonsterDataZukan(DB::getMonsListALLData().at(0).monsterno).rare, 3);
}

TEST_F(Lottery, TenDrawsArePaidOnceThoughOkIsTappedTwice) {
    set({{pref::point, 5000}});
    open<ScoutLayer>();
    press(kRankC);
    more();
    more();
    fewer();
    // The count starts at 1, so two up and one down make 2.
    EXPECT_TRUE(showsText("2回"));
    press(kNo);
    press(kRankC);
    // Opening the popup again starts over at 1; the earlier choice is not kept.
    EXPECT_TRUE(showsText("1回"));
    for (int i = 0; i < 12; ++i) more();
    EXPECT_TRUE(showsText("10回"));
    EXPECT_FALSE(popupHasPlus());

    for (int i = 0; i < 2; ++i) {
        // The touches go straight to the director, so the second tap arrives before the screen has
        // changed. Ten draws at 100 G must still be charged once, 5000 to 4000.
        engine::director().touchBegan({112, 204});
        engine::director().touchEnded({112, 204});
    }
    until("MonsterGetLayer");
    EXPECT_EQ(pref::point.get(), 4000);
    // Ten draws bought together count as one recruitment.
    EXPECT_EQ(pref::recruitcnt.get(), 1);
    EXPECT_EQ(DB::getMyMonsCnt(0), 10);
}

TEST_F(Lottery, TicketsLimitTheirDrawsAndCostNoGold) {
    set({{pref::rticket, 3}});
    open<ScoutLayer>();
    press(kTickets);
    for (int i = 0; i < 4; ++i) more();
    // Four taps from 1 would make 5, but there are only three tickets.
    EXPECT_TRUE(showsText("3枚"));
    press(kYes);
    EXPECT_EQ(screen(), "RecruitLayer");
    EXPECT_EQ(pref::rticket.get(), 0);
    EXPECT_EQ(pref::point.get(), 1000);
    EXPECT_EQ(DB::getMyMonsCnt(0), 3);
}

TEST_F(Lottery, TamperedGoldPaysForNoDraw) {
    set({{pref::point, 150}});
    // Written without the guard that set() holds, so the value is not accepted, and the stored 150
    // is back when the draw is confirmed. That pays for one draw and not two, so the count drops
    // to 1 and nobody is hired.
    pref::point.set(99'999);
    open<ScoutLayer>();
    press(kRankC);
    more();
    press(kYes);
    EXPECT_TRUE(showsText("1回"));
    EXPECT_EQ(pref::point.get(), 150);
    EXPECT_EQ(DB::getMyMonsCnt(0), 0);
}

TEST_F(Lottery, RefusalsLeadToWhatIsMissing) {
    set({{pref::point, 99}});
    open<ScoutLayer>();
    press(kTickets);
    EXPECT_TRUE(showsText("沒有招募券"));
    press(kYes);
    EXPECT_TRUE(showsPicture("item06.png"));

    open<ScoutLayer>();
    press(kRankC);
    EXPECT_TRUE(showsText("持有金幣[99G]"));
    // One gold piece short of the 100 G price, the popup offers no way to confirm.
    EXPECT_FALSE(showsPicture(kYes));
    tap({245, 204});
    until("PointLayer", 2);
    press(kBack);
    until("ScoutLayer");

    set({{pref::point, 100}, {pref::rticket, 1}});
    giveMonsters(10);
    open<ScoutLayer>();
    EXPECT_TRUE(showsText("休息室有0個空位"));
    // Gold and a ticket are both at hand here, so the full lounge is the only reason to refuse.
    for (const char* bar : {kRankC, kTickets}) {
        press(bar);
        EXPECT_TRUE(showsText("休息室滿員"));
        press(kNo);
    }
    giveMonsters(2);
    open<ScoutLayer>();
    // Twelve monsters in ten places are reported as two too many, not as a negative number of free
    // places.
    EXPECT_TRUE(showsText("休息室超員2名"));
}

TEST_F(Lottery, AnUnreadableDatabaseCountsNoMonsters) {
    giveMonsters(5);
    pref::tutorial1.set(false);
    // Overwrites the database that holds the five monsters. They can no longer be counted, so all
    // ten places show as free and the popup still opens.
    std::ofstream(engine::files::writablePath(db_file_name)) << "this is no database";
    open<ScoutLayer>();
    EXPECT_TRUE(showsText("休息室有10個空位"));
    press(kRankC);
    EXPECT_TRUE(showsText("招募新部下嗎？"));
}

}  // namespace
}  // namespace vexhold::test
