/*
 * Follows the chain of requests between entering the hub and the castle. The requests run one at a
 * time in a fixed order: version and player checks, ad settings, the server's clock, attacks
 * received, the castle upload or withdrawal, partner apps and at last the notices. A failure stops
 * the chain with a number of its own and the OK button starts it again from the hub, so what was
 * stored before the stop must bear a second run. The level decides between two sets of steps, with
 * 100 as the turning point. Each test scripts single replies, and the real test server answers the
 * rest.
 */
#include <fmt/core.h>

#include <iterator>
#include <sstream>

#include "core/Deed.h"
#include "core/Random.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "startup/CastleLayout.h"
#include "startup/Upkeep.h"
#include "support/FakeHost.h"
#include "support/Online.h"
#include "support/ReadOnly.h"

namespace vexhold {
namespace {

using namespace testing;

class Synchronisation : public test::Online {
protected:
    void SetUp() override { beginOnline(); }

    /// The server's clock, that many seconds ahead of the device's.
    static std::string serverTime(int ahead) {
        const std::time_t time = engine::clock::now() + ahead;
        // The text has 19 characters, and the twentieth place holds the terminator that strftime
        // writes.
        char text[20];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::gmtime(&time));
        return text;
    }

    // Preferences and database are read as one string, so a single comparison shows whether either
    // of them has changed.
    static std::string save() {
        using namespace engine;
        return files::read(files::writablePath(preferences::kFileName)).value() +
               files::read(files::writablePath(db_file_name)).value();
    }
};

TEST_F(Synchronisation, Level99UploadsItsCastleToItsOwnWorld) {
    setGuarded(pref::flagitious, 99);
    placeMonster(12, 1, {160, 260});
    placeTrap(5, 1, {100, 200});
    synchronise();

    // Below level 100 the castle goes up with 5 and the player's standing with 9.
    EXPECT_EQ(wire.steps(), "3 17 16 15 18 ntimer.php 11 5 9 getlist.php 13");
    EXPECT_EQ(wire.parameters("3"), me() + ",1");
    for (const char* step : {"17", "16", "15", "18", "ntimer.php", "11", "13"}) {
        EXPECT_EQ(wire.parameters(step), me()) << step;
    }
    // Units are written floor/1/... for a monster and floor/2/... for a trap, each closed by an
    // ampersand. That sign also separates the fields of a request, so the layout has to be
    // encoded.
    EXPECT_EQ(wire.parameters("5"), me() + "," + Common::urlencode("1/1/12/300/160/260/3&1/2/5/0/100/200&"));
    EXPECT_EQ(wire.parameters("9"), me() + ",99,1,1");
    for (const auto& request : wire.requests()) {
        // The last bar stands outside the brackets, so a body is either the m, p and cash form,
        // with cash from 1 to 100, or a k field alone. The pattern has to match the whole body.
        EXPECT_THAT(request.body,
                    MatchesRegex("&m=[0-9]+&p=[^&]+&cash=([1-9][0-9]?|100)|&k=[0-9]{8}[a-z]{3}"));
    }
}

TEST_F(Synchronisation, Level100UploadsItsCastleToTheOtherWorlds) {
    setGuarded(pref::flagitious, 100);
    placeTrap(5, 1, {100, 200});
    synchronise();

    // At level 100, steps 26, 28 and 24 take the place of 5 and 9, and each of them carries the
    // world number 2.
    EXPECT_EQ(wire.steps(), "3 17 16 15 18 ntimer.php 11 26 28 24 getlist.php 13");
    EXPECT_EQ(wire.parameters("26"), me() + ",2");
    EXPECT_EQ(wire.parameters("28"), me() + ",2," + Common::urlencode("1/2/5/0/100/200&"));
    EXPECT_EQ(wire.parameters("24"), me() + ",100,1,1,2,player");
}

TEST_F(Synchronisation, AnEmptyCastleIsWithdrawn) {
    synchronise();
    // Without a unit on a floor, a single request (12, or 27 at level 100) replaces both the
    // upload and the step after it.
    EXPECT_THAT(wire.steps(), HasSubstr("11 12 getlist.php"));
    setGuarded(pref::flagitious, 100);
    synchronise();
    EXPECT_THAT(wire.steps(), HasSubstr("11 26 27 getlist.php"));
    EXPECT_EQ(wire.parameters("27"), me() + ",2");
}

TEST_F(Synchronisation, TheLayoutRunsFromTheTopAndDrawsASpotForAUnitWithoutOne) {
    setGuarded(pref::maxfloor, 2);
    placeTrap(3, 2, {123.25, 200});
    // An x of 0 means that the monster has no spot yet. Both coordinates are then drawn, so the
    // 250 given here does not come out either.
    placeMonster(7, 2, {0, 250});
    placeMonster(8, 1, {50, 60});
    {
        const Deed deed;
        // Trap 9 is owned but not placed, so it must be absent from the layout.
        DB::regTrapList(9);
    }
    // Fixed draws, starting near 0.15 and 0.25, make the drawn spot come out as 240/200 each time.
    // Floor 2 comes before floor 1, and within a floor the monsters come before the traps.
    const draw::Override draws([next = 0.05f]() mutable { return next += 0.1f; });
    EXPECT_EQ(castleLayout(), "2/1/7/300/240/200/3&2/2/3/0/123.25/200&1/1/8/300/50/60/3&");
}

// One step of the chain with the two errors it can end in, and the state of the save that makes
// the chain reach it.
struct FailingStep {
    const char* step;
    // Shown when the request gets no answer.
    int failed;
    // Shown when the server answers with -1.
    int refused;
    // 100 selects the steps for the other worlds, and a lower level the ordinary ones.
    int level = 1;
    // The withdrawals 12 and 27 are sent only for a castle without units.
    bool emptyCastle = false;
};

// GoogleTest finds this function by the type's namespace and uses it to print the parameter.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const FailingStep& given, std::ostream* out) {
    *out << "mode " << given.step;
}

class StepFailure : public Synchronisation, public WithParamInterface<FailingStep> {};

TEST_P(StepFailure, ShowsItsNumbersAndTheButtonStartsOver) {
    const FailingStep& given = GetParam();
    setGuarded(pref::flagitious, given.level);
    if (!given.emptyCastle) placeMonster(12, 1, {160, 260});
    // Step 6 is part of the chain only after a break of five minutes, so the last login is set
    // exactly that far back.
    pref::login_time.set(Common::nowDateStr(0, 0, -5));

    wire.fail(given.step);
    nav::toHub();
    untilError(given.failed);
    EXPECT_FALSE(showsPicture("jii01_1.png") || showsPicture("jii01_2.png"));

    wire.answer(given.step, "-1,refused");
    pressOk();
    untilError(given.refused);

    // The button leads back to the start of the chain, and with the server mended it has to run
    // through to the end.
    wire.mend();
    pressOk();
    untilSynchronised();
}

// Steps that do the same work for different levels share their numbers, such as 5 and 28. Level 1
// is spelled out for step 12 only because the castle flag comes after it. Test names may hold
// nothing but letters, digits and underscores, so the step is joined to a plain word.
INSTANTIATE_TEST_SUITE_P(Each, StepFailure,
                         Values(FailingStep{"6", 102, 101}, FailingStep{"3", 214, 221},
                                FailingStep{"17", 228, 227}, FailingStep{"16", 224, 225},
                                FailingStep{"15", 222, 223}, FailingStep{"18", 222, 223},
                                FailingStep{"11", 215, 207}, FailingStep{"26", 229, 230, 100},
                                FailingStep{"5", 208, 209}, FailingStep{"28", 208, 209, 100},
                                FailingStep{"12", 218, 211, 1, true}, FailingStep{"27", 231, 232, 100, true},
                                FailingStep{"9", 217, 210}, FailingStep{"24", 217, 210, 100},
                                FailingStep{"13", 219, 212}),
                         [](const auto& info) { return std::string("Mode") + info.param.step; });

TEST_F(Synchronisation, BadRepliesLeaveTheSaveUntouched) {
    pref::login_time.set(Common::nowDateStr(0, 0, -5));
    // The first run stores everything that a good run would store, so that any later difference in
    // the save comes from a bad reply.
    synchroniseUpToNotices();
    const std::string before = save();
    // The replies are cut short, empty, foreign or binary; the binary one has its length of 8
    // given because it contains a zero byte. Two mebibytes for step 16 end in 224, its number for
    // no answer, so a reply that is too long counts as a failed request. For step 17 a well-formed
    // reply about another device has a number apart from that of a broken one.
    const struct {
        const char* step;
        std::string reply;
        int number;
    } cases[] = {
        {"6", "6", 101},
        {"6", "6,", 101},
        {"3", "", 221},
        {"3", "<html>Sign in to this network</html>", 221},
        {"3", std::string("\x89PNG\0\xff,\x01", 8), 221},
        {"17", "17", 227},
        {"17", "17,another-device", 226},
        {"16", std::string(2 << 20, '1'), 224},
        {"11", "11,1234,Riv", 207},
        {"ntimer.php", "2026-03-1", 202},
        {"ntimer.php", "", 202},
        {"ntimer.php", "-9999", 204},
    };
    for (const auto& [step, reply, number] : cases) {
        wire.mend();
        wire.answer(step, reply);
        pressOk();
        untilError(number);
        // Comparing inside EXPECT_TRUE keeps the contents of both files out of the failure
        // message.
        EXPECT_TRUE(save() == before) << number;
    }
    // Nothing answers at this address, so the first request of the chain fails, which is 102 for
    // step 6.
    Settings::shared().useServer("http://127.0.0.1:1");
    pressOk();
    untilError(102);
    EXPECT_TRUE(save() == before);
}

TEST_F(Synchronisation, TheClockMayBeLessThanHalfAnHourOff) {
    wire.fail("11");
    // The limit itself is already too much, in both directions: 1799 seconds pass the clock check
    // and the run stops at the failing step 11 with 215, while 1800 give 206.
    for (const auto& [ahead, number] : {std::pair{1799, 215}, {-1799, 215}, {1800, 206}, {-1800, 206}}) {
        nav::toHub();
        wire.forgetRequests();
        // The reply depends on the current second, so it is made as late as possible, when the
        // clock check is the next request.
        until("the ad settings", [&] { return wire.steps().ends_with("18"); });
        // Start a fresh second, within which the clock check is sent and answered.
        engine::clock::set(engine::clock::now());
        // The reply starts with a UTF-8 byte order mark, which must not keep the time from being
        // read.
        wire.answer("ntimer.php", "\xEF\xBB\xBF" + serverTime(ahead));
        untilError(number);
        EXPECT_EQ(number == 206, bool(showsText("設定時間錯誤")));
    }
}

TEST_F(Synchronisation, AnOutdatedGameIsSentToTheStore) {
    test::FakeHost host;
    wire.answer("3", "3,14");
    nav::toHub();
    untilError(201);
    pressOk();
    // The wait leaves time for a chain that wrongly goes on. It has to rest on the loading screen
    // with 3 as its only request.
    wait(2);
    EXPECT_EQ(host.calls.back(), "notice_url(" + Settings::shared().page(WebPage::Store) + ")");
    EXPECT_EQ(screen(), "LoadingLayer");
    EXPECT_EQ(wire.steps(), "3");
}

TEST_F(Synchronisation, TheHubRenewsTheKeyAfterABreakAndOtherwiseSubmitsTheScore) {
    test::FakeHost host;
    setGuarded(pref::exp, 77);
    // At 299 seconds the break is still too short for a new key, so the hub submits the score of
    // 77. At 300 it asks for a key by way of DummyLayer and submits none, which is why the host
    // still has a single call afterwards.
    pref::login_time.set(Common::nowDateStr(0, 0, 0, -299));
    nav::toHub();
    until("LoadingLayer");
    EXPECT_THAT(host.calls, ElementsAre("update_score_flagitious(77)"));

    pref::login_time.set(Common::nowDateStr(0, 0, 0, -300));
    wire.answer("6", "6,renewed");
    nav::toHub();
    until("DummyLayer");
    until("LoadingLayer");
    EXPECT_THAT(host.calls, SizeIs(1));
    EXPECT_EQ(pref::checkkey.get(), "renewed");
    // The request for a new key is sent with the placeholder key, not with the one being replaced.
    EXPECT_EQ(wire.parameters("6"),
              Common::urlencode(fmt::format("{},{},player,1,1000,77,1,1,10,10,0", pref::uid.get(),
                                            Settings::shared().placeholderKey)));
}

TEST_F(Synchronisation, ARenewedKeyThatCouldNotBeSavedGoesNoFurther) {
    pref::login_time.set(Common::nowDateStr(0, 0, 0, -300));
    wire.answer("6", "6,renewed");
    nav::toHub();
    until("DummyLayer");
    {
        const test::ReadOnlyFolder folder(dataFolder());
        untilText("保存失敗");
    }
    // The wait would let the loading screen appear if the game went on with a key that it could
    // not keep.
    wait(1);
    EXPECT_EQ(screen(), "DummyLayer");
    EXPECT_NE(pref::checkkey.get(), "renewed");
}

TEST_F(Synchronisation, AdSettingsAreKeptForTheirOwnPlaceAndFallBackWhenRefused) {
    // Both replies have the same form, but the first value of 15 goes to adinfo, here 0, and the
    // second value of 18 to adMoveinfo, here 3.
    wire.answer("15", "15,0,7,2");
    wire.answer("18", "18,0,3,2");
    synchroniseUpToNotices();
    EXPECT_EQ(pref::adinfo.get(), 0);
    EXPECT_EQ(pref::adMoveinfo.get(), 3);
    wire.answer("18", "-1");
    pressOk();
    untilError(223);
    // A refusal does not keep the earlier 3 but puts back the default of 1.
    EXPECT_EQ(pref::adMoveinfo.get(), 1);
}

TEST_F(Synchronisation, AnAttackIsKeptUntilTheCastleSettlesIt) {
    setGuarded(pref::flagitious, 100);
    // Both steps have an attack to tell, and only one is held at a time. The one from 11 is
    // stored, so the chain goes on to 27 without asking 26.
    wire.answer("11", "11,1234,Rival,2026-03-10 09:00:00,-40,-5,1,9000");
    wire.answer("26", "26,77,Stranger,2026-03-10 10:00:00,60,8,0,4,3,2");
    synchroniseUpToNotices();
    const int first = pref::battlelistno.get();
    const AwayBattle attack = DB::getBattleRecode(first).value();
    EXPECT_THAT(attack, FieldsAre(first, "2026-03-10 09:00:00", 1234, "Rival", -40, -5, 1, 0, 50, 2, 0));
    EXPECT_THAT(DB::getActionHistory(), ElementsAre(FieldsAre(_, attack.date, HistoryType::Attacked, first)));
    EXPECT_THAT(wire.steps(), HasSubstr("11 27"));

    wire.forgetRequests();
    synchroniseUpToNotices();
    // While battlelistno points to an attack, neither 11 nor 26 is sent, and the record stays the
    // same.
    EXPECT_THAT(wire.steps(), HasSubstr("ntimer.php 27"));
    EXPECT_EQ(pref::battlelistno.get(), first);

    // Setting the number to 0 stands for the castle having settled the attack. Step 11 then has
    // none to tell, so 26 is asked and its attack gets a new record, ending in the 4, 3 and 2 of
    // the reply.
    pref::battlelistno.set(0);
    wire.answer("11", "11,999,");
    synchroniseUpToNotices();
    EXPECT_THAT(DB::getBattleRecode(pref::battlelistno.get()).value(),
                FieldsAre(Ne(first), "2026-03-10 10:00:00", 77, "Stranger", 60, 8, 0, 0, 4, 3, 2));
}

TEST_F(Synchronisation, AnAttackThatCouldNotBeSavedIsStoredAtTheNextRun) {
    wire.answer("11", "11,1234,Rival,2026-03-10 09:00:00,-40,-5,1,9000");
    {
        const test::ReadOnlyFolder folder(dataFolder());
        nav::toHub();
        untilText("保存失敗", 10);
        wait(1);
    }
    EXPECT_THAT(wire.steps(), EndsWith(" 11")) << "the chain stops at an attack that it could not keep";
    // A record number must not be left behind by the failed save, or the next run would take the
    // attack for stored.
    EXPECT_EQ(pref::battlelistno.get(), 0);

    // The server tells each attack once.
    wire.answer("11", "11,999,");
    wire.fail("13");
    pressOk();
    untilError(219);
    // The steps are split into words and counted over both runs, since the requests were not
    // forgotten in between. One 11 therefore belongs to the first run.
    std::istringstream steps(wire.steps());
    EXPECT_EQ(std::count(std::istream_iterator<std::string>(steps), {}, "11"), 1)
        << "the attack kept for the next run is not asked for again: " << wire.steps();
    EXPECT_THAT(DB::getBattleRecode(pref::battlelistno.get()),
                Optional(FieldsAre(_, "2026-03-10 09:00:00", 1234, "Rival", -40, -5, 1, 0, 50, 2, 0)));
}

TEST_F(Synchronisation, ANewDataVersionUpgradesTheSaveOnce) {
    // Version 12 is one behind, which is what sets off the upgrade.
    pref::version_check.set(12);
    pref::randomA.set("an older layout");
    // Both kings are marked as won, but only 16 has an encyclopedia entry. The upgrade takes 15
    // back and leaves 16.
    pref::king15.set(true);
    pref::king16.set(true);
    DB::setZukanList(16, ZukanType::King);
    DB::regEnemyStatus(1, 10);
    pref::user_uuid.set("");
    synchroniseUpToNotices();

    EXPECT_EQ(pref::version_check.get(), 13);
    EXPECT_FALSE(pref::king15.get());
    EXPECT_TRUE(pref::king16.get());
    EXPECT_THAT(DB::getenemyList(kOffFloor), IsEmpty());
    EXPECT_TRUE(Common::isValidStateUserInfo());
    EXPECT_THAT(pref::user_uuid.get(), Not(IsEmpty()));

    // The version is now 13, so the next run must leave the same mark alone.
    pref::king15.set(true);
    synchroniseUpToNotices();
    EXPECT_TRUE(pref::king15.get());
}

TEST_F(Synchronisation, ImpossibleGoldAndExperienceAreBroughtBack) {
    setGuarded(pref::flagitious, 5);
    const int threshold = DB::getFlagitiousData(5).exp;
    // The highest values allowed are 9,999,999 gold and 10,000,000 experience. Gold above that is
    // cut to the limit and negative gold becomes 1000, while experience out of range falls back to
    // the threshold of level 5. With isMode 1 the same excess of experience stays.
    const struct {
        int mode, gold, exp, goldAfter, expAfter;
    } cases[] = {{0, 9'999'999, 10'000'000, 9'999'999, 10'000'000},
                 {0, 10'000'000, 10'000'001, 9'999'999, threshold},
                 {0, -1, -5, 1000, threshold},
                 {1, 0, 10'000'001, 0, 10'000'001}};
    for (const auto& given : cases) {
        setGuarded(pref::isMode, given.mode);
        setGuarded(pref::point, given.gold);
        setGuarded(pref::exp, given.exp);
        upkeep::clampGoldAndExperience();
        EXPECT_TRUE(Common::isValidStateUserInfo());
        EXPECT_EQ(pref::point.get(), given.goldAfter);
        EXPECT_EQ(pref::exp.get(), given.expAfter);
    }
}

TEST_F(Synchronisation, TheBannerIsRequestedOnceARun) {
    test::FakeHost host;
    // Two full runs within one launch must lead to a single request for the banner.
    synchronise();
    synchronise();
    EXPECT_THAT(host.calls, Contains("requestAdMob()").Times(1));
}

}  // namespace
}  // namespace vexhold
