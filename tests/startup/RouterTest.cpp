/*
 * Checks the router, the short stop on DummyMenuLayer that fetches what a target needs and then
 * opens its screen. Most targets open directly, while Attack first asks for the running event
 * (19), the player's result in it (21) and, at level 100, the world war (29). A finished event
 * with enough wins is also reported with request 20. The preference eventresult3 carries the
 * reward through this: blank at first, "1" once it is due, "2" after it has been shown.
 */
#include "engine/render/Pictures.h"
#include "support/Online.h"
#include "support/ReadOnly.h"

namespace vexhold {
namespace {

using namespace testing;

class Router : public test::Online {
protected:
    void SetUp() override { beginOnline(); }

    /// Plays until the router asks for its target.
    void route(Route target) {
        // Forgetting earlier requests makes wire.steps() cover this one route only.
        wire.forgetRequests();
        nav::toRouter(target);
        // The pause lets DummyMenuLayer come up. Without it the wait below would be met at once by
        // the screen that is being left.
        wait(0.05);
        until(
            "the router's target", [this] { return screen() != "DummyMenuLayer"; }, 5);
    }

    // The event starts on 1 March and ends on the 9th or the 20th. The test clock lies between
    // those two dates, so the flag decides whether it is over.
    void announceEvent(int eventno, bool over) {
        wire.answer("19", "19," + std::to_string(eventno) + ",2026-03-01 00:00:00," +
                              (over ? "2026-03-09 00:00:00" : "2026-03-20 00:00:00"));
    }
};

TEST_F(Router, EachTargetOpensItsScreen) {
    // Route{7} is given by its number and lands on DummyLayer, which is not the DummyMenuLayer
    // that route() waits to leave.
    const std::pair<Route, const char*> targets[] = {
        {Route::Wardrobe, "KingEditLayer"}, {Route::Encyclopedia, "ZukanDummyLayer"},
        {Route::Lottery, "ScoutLayer"},     {Route::Shop, "ShopLayer"},
        {Route::Attack, "AttackLayer"},     {Route::Settings, "OtherLayer"},
        {Route::Ending, "EndingLayer"},     {Route::CharmEnding, "MoteEndingLayer"},
        {Route::Castle, "MainGameLayer"},   {Route{7}, "DummyLayer"}};
    for (const auto& [target, name] : targets) {
        route(target);
        EXPECT_EQ(screen(), name);
    }
}

TEST_F(Router, TheSynchronisationEndsWhereTheStoryStands) {
    // Level 100 leads to the prologue while isMode is 0, whatever the charm. With isMode 1 the
    // charm decides: 9 still opens the castle and 10 the ending.
    const struct {
        int level, mode, charm;
        const char* screen;
    } cases[] = {{99, 0, 0, "MainGameLayer"},
                 {100, 0, 12, "MotePrologueLayer"},
                 {100, 1, 9, "MainGameLayer"},
                 {100, 1, 10, "MoteEndingLayer"}};
    for (const auto& given : cases) {
        setGuarded(pref::flagitious, given.level);
        setGuarded(pref::isMode, given.mode);
        setGuarded(pref::motelevel, given.charm);
        synchronise();
        until(given.screen, 2);
    }
}

TEST_F(Router, TheEncyclopediaAndTheCastleTradeSheets) {
    using engine::pictures::exists;
    // The two screens do not hold their pictures at the same time: opening one drops the sheets of
    // the other. The mote pictures join the castle's only while isMode is 1.
    route(Route::Encyclopedia);
    EXPECT_FALSE(exists("monster149_1.png"));
    EXPECT_TRUE(exists("thumbnail_akuji001.png") && exists("thumbnail_fashion90.png"));
    route(Route::Castle);
    EXPECT_TRUE(exists("monster001_1.png") && exists("monster149_1.png"));
    EXPECT_FALSE(exists("thumbnail_akuji001.png") || exists("thumbnail_fashion90.png") ||
                 exists("mote01.png"));
    setGuarded(pref::isMode, 1);
    route(Route::Castle);
    EXPECT_TRUE(exists("mote01.png"));
}

TEST_F(Router, Level100FetchesTheWorldWarFirst) {
    setGuarded(pref::flagitious, 99);
    route(Route::Attack);
    EXPECT_THAT(wire.steps(), StartsWith("19"));

    setGuarded(pref::flagitious, 100);
    // This stored row has to give way to the reply, which brings rows with 40 and 7 for the same
    // world.
    DB::setWorldBattleResult(2, 1, 500, 1);
    wire.answer("29", "29,2,3,40,1,0,2,4,7,1");
    route(Route::Attack);
    EXPECT_THAT(wire.steps(), StartsWith("29 19"));
    EXPECT_EQ(wire.parameters("29"), me() + ",2");
    EXPECT_THAT(DB::getWorldBattleResult(2, 1),
                UnorderedElementsAre(FieldsAre(2, 40, _, _), FieldsAre(2, 7, _, _)));
}

TEST_F(Router, AFinishedEventIsReportedOnceAndOnlyWithTenWins) {
    wire.answer("20", "20");
    // The last case must stay last, because it alone sets eventresult3, which each round expects
    // to find blank. A fourth field of 1 in the reply to 21 means that the server already has the
    // report, so 20 is not sent.
    const struct {
        bool over;
        const char* result;
        const char* steps;
    } cases[] = {{false, "21,30,2", "19 21"},
                 {true, "21,9,2", "19 21"},
                 {true, "21,10,2,1", "19 21"},
                 {true, "21,10,2", "19 21 20"}};
    for (const auto& given : cases) {
        EXPECT_EQ(pref::eventresult3.get(), "");
        announceEvent(4, given.over);
        wire.answer("21", given.result);
        route(Route::Attack);
        EXPECT_EQ(wire.steps(), given.steps) << given.result;
    }
    EXPECT_EQ(wire.parameters("21"), me() + ",4");
    // The report holds the event number 4 and the 10 and 2 from the reply to 21, and unlike the
    // request before it, it is sent encoded.
    EXPECT_EQ(wire.parameters("20"), Common::urlencode(me() + ",4,10,2,1"));
    EXPECT_EQ(pref::eventresult3.get(), "1");
}

TEST_F(Router, AReportThatIsLostIsMadeAgainAndLeavesAGivenRewardAsItIs) {
    announceEvent(4, true);
    wire.answer("21", "21,10,2");
    wire.fail("20");
    nav::toRouter(Route::Attack);
    untilText("通信失敗");
    // The reward is saved as due before the report is sent, so a lost report cannot lose it.
    EXPECT_EQ(pref::eventresult3.get(), "1");

    wire.answer("20", "20");
    pressOk();
    until("AttackLayer");
    EXPECT_TRUE(showsPicture("event_share3.png"));
    pressOk();
    EXPECT_EQ(pref::eventresult3.get(), "2");
    // The server still says that it has not heard of it.
    route(Route::Attack);
    // The reply to 21 still has no mark, so the report goes out again. The state "2" keeps the
    // reward from being shown a second time.
    EXPECT_EQ(wire.steps(), "19 21 20");
    EXPECT_FALSE(showsPicture("event_share3.png"));
    EXPECT_EQ(pref::eventresult3.get(), "2");
}

TEST_F(Router, AnEventThatCouldNotBeSavedGoesNoFurther) {
    announceEvent(4, false);
    {
        const test::ReadOnlyFolder folder(dataFolder());
        nav::toRouter(Route::Attack);
        untilText("保存失敗");
    }
    wait(1);
    // Request 21 would follow if the router went on, so a lone 19 shows that it stopped at the
    // failed save.
    EXPECT_EQ(wire.steps(), "19");
    EXPECT_EQ(pref::eventno.get(), 0);
}

TEST_F(Router, TheRewardStateLastsAsLongAsItsEvent) {
    // The same event number keeps the state, and a different one clears it.
    pref::eventno.set(4);
    pref::eventresult3.set("2");
    wire.answer("21", "21,12,0,1");
    announceEvent(4, true);
    route(Route::Attack);
    EXPECT_EQ(pref::eventresult3.get(), "2");

    announceEvent(5, false);
    route(Route::Attack);
    EXPECT_EQ(pref::eventno.get(), 5);
    EXPECT_EQ(pref::eventresult3.get(), "");

    // An event that begins in April has not started yet. It counts as no event: its result is not
    // asked for and the stored event is wiped.
    wire.answer("19", "19,6,2026-04-01 00:00:00,2026-04-09 00:00:00");
    route(Route::Attack);
    EXPECT_EQ(wire.steps(), "19");
    EXPECT_EQ(pref::eventno.get(), 0);
    EXPECT_EQ(pref::eventresult1.get(), 0);
    EXPECT_EQ(pref::eventEndDate.get(), "");
}

TEST_F(Router, AFailureHasNoNumberAndItsButtonTriesTheSameTargetAgain) {
    // This error shows no number, unlike those of the synchronisation. OK runs the router again
    // with the target it still holds.
    wire.answer("19", "-1");
    nav::toRouter(Route::Attack);
    untilText("通信失敗");
    EXPECT_FALSE(showsText("錯誤代碼"));
    wire.mend();
    pressOk();
    until("AttackLayer");
}

}  // namespace
}  // namespace vexhold
