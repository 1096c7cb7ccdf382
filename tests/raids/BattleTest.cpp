/*
 * Plays whole battles on BattleLayer against a made-up rival and checks the outcome on screen, in
 * the stored data and in the requests sent to a local test server. A test adjusts `rival` and
 * furnishes its castle, then meet() stores the opponent and opens the layer, and march() also
 * deploys and attacks. To avoid waiting for real fights, plant() and reachKing() put soldiers
 * where the result is decided. The remaining tests break off, fail or retry the report, and check
 * that soldiers, gold and records agree afterwards.
 */
#include <limits>

#include "core/Common.h"
#include "core/Random.h"
#include "engine/system/Audio.h"
#include "raids/BattleLayer.h"
#include "raids/Raid.h"
#include "support/FakeHost.h"

namespace vexhold::test {
namespace {

using engine::Point;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

constexpr int kRival = 77;

class Battle : public Raid {
protected:
    void SetUp() override { arrive("player", false); }

    // Requests from the start of the session are forgotten, so wire.steps() lists only what the
    // battle sends. The three report modes succeed by default; a test that wants a failure
    // overrides them afterwards.
    void arrive(const std::string& name, bool shortScreen) {
        begin({.name = name, .shortScreen = shortScreen, .serverUrl = wire.url()});
        skipTutorials();
        wire.forgetRequests();
        for (const char* mode : {"10", "25", "20"}) wire.answer(mode, "1");
        recruit(kQuick, 3);
    }

    static void furnish(int floorNo, CastleItemType type, int kind, Point at, Personality personality = {}) {
        DB::regBattleCastleData({.userno = kRival,
                                 .floorno = floorNo,
                                 .itemtype = type,
                                 .itemno = kind,
                                 .posx = at.x,
                                 .posy = at.y,
                                 .personality = personality});
    }

    // Changes to `rival` take effect only if made before this call, which copies it into the
    // database. `battle` then points to the new layer, so references into the previous one must
    // not be used any more.
    Open<BattleLayer>& meet() {
        DB::delBattleUserData();
        DB::regBattleUserData(rival);
        battle = &open<Open<BattleLayer>>(kRival, [this](int worldno) { searched.push_back(worldno); });
        return *battle;
    }

    /// Sends all three soldiers and starts.
    void march() {
        meet();
        deploy(kQuick, 3);
        wait(2);
        attack();
    }

    /// Carries a soldier somewhere and has it stand there.
    Enemy& plant(std::size_t soldier, Point at) const {
        Enemy& unit = *battle->enemies.at(soldier);
        // A movement still running would carry the soldier away from its new position.
        unit.stopAllActions();
        unit.setPosition(at);
        return unit;
    }

    // Commas inside a value have to travel as %2c, so a bare comma is reported as an error.
    // Decoding them afterwards lets the tests compare a readable list.
    std::string reported(const std::string& mode) const {
        std::string values = wire.parameters(mode);
        EXPECT_EQ(values.find(','), std::string::npos) << "the list is encoded as a whole";
        Common::strReplace(values, "%2c", ",");
        return values;
    }

    void reachKing() const { plant(0, battle->king->position() - Point{0, 10}); }

    Opponent rival{
        .userno = kRival, .uname = "阿強", .flagitious = 40, .kingno = 2, .maxfloor = 1, .worldno = 2};
    Open<BattleLayer>* battle = nullptr;
    std::vector<int> searched;
};

TEST_F(Battle, SoldiersClimbToTheKingAndTheWinIsReportedAndBanked) {
    rival.maxfloor = 3;
    pref::deposit.set(30);
    march();
    // The deposit of 30 is charged when the attack starts, not when the battle is met, and the
    // deposit is cleared with it.
    EXPECT_EQ(pref::point.get(), 970);
    EXPECT_EQ(pref::deposit.get(), 0);
    EXPECT_NE(pref::battlelogin.get(), "");
    EXPECT_EQ(battle->enemies[0]->maxHp, 2 * DB::findEnemy(kQuick)->hp);

    untilPicture(kResult, 600);
    EXPECT_TRUE(showsText("擊敗阿強魔王！") && showsText("2000G") && showsText("1200ex"));
    // Each survivor takes its notoriety of 1 from the defender's gains.
    EXPECT_THAT(reported("10"), EndsWith(",77,-3,-3,1,0"));
    // The player's win raises battlelosecnt; a defeat, as in the next test, raises battlewincnt.
    EXPECT_THAT(run("pref stockpoint\npref stockexp\npref isBattle\npref battlelosecnt\npref battlewincnt"),
                ElementsAre("2000", "1200", "1", "1", "0"));
    EXPECT_EQ(DB::getMyHammerList(0).size(), 1);
    EXPECT_EQ(DB::getActionHistory().at(0).type, HistoryType::Attack);
    press(kOk);
    until("AttackLayer", 1);
    EXPECT_EQ(soldiers(SoldierGroup::Reserve), 3);
    EXPECT_EQ(engine::audio::currentMusic(), "1568.mp3");
}

TEST_F(Battle, TheFallenAndTheCaughtScoreForTheDefender) {
    rival.maxfloor = 2;
    rival.worldno = 3;
    furnish(2, CastleItemType::Monster, 8, {100, 200});  // The thieving rat counts from any floor.
    furnish(1, CastleItemType::Monster, 2, {60, 300});
    furnish(1, CastleItemType::Monster, 2, {160, 300});
    furnish(1, CastleItemType::Trap, 2, {260, 300});
    march();
    EXPECT_TRUE(showsPicture("flag2_3.png"));
    // The soldiers meet different fates: the first faces an attack of 1000 and falls, the second a
    // monster without hp, and the third stands on the trap.
    battle->monsters[1]->attack = 1000;
    battle->monsters[2]->hp = 0;
    plant(0, battle->monsters[1]->position());
    plant(1, battle->monsters[2]->position());
    plant(2, {260, 300});
    {
        // Traps catch, heroes run, and each blow is the monster's.
        const draw::Override luck([] { return 0.15f; });
        // The fixed draw lasts only for this block, so both waits have to stay inside it.
        wait(2.9);
        ASSERT_EQ(battle->enemies.size(), 1);
        // The fallen and the caught have left the list, so index 0 is now the one survivor. Sent
        // onto the trap too, it makes one fallen and two caught.
        plant(0, {260, 300});
        wait(1.2);
    }
    untilPicture(kResult);
    EXPECT_TRUE(showsText("被阿強魔王反攻…") && showsText("10G") && showsText("1人") && showsText("2人"));
    EXPECT_THAT(reported("25"), EndsWith(",77,26,2,0,2,3,2"));
    EXPECT_EQ(pref::battlewincnt.get(), 1);
    EXPECT_EQ(soldiers(SoldierGroup::All), 0);
    EXPECT_TRUE(DB::getMyHammerList(0).empty());
}

TEST_F(Battle, ATimeOutEndsItOnceAndTheSurvivorsOfAReportGivenUpComeHome) {
    wire.fail("10");
    march();
    EXPECT_TRUE(showsText("還有10:00") || showsText("還有09:59"));
    skip(601);
    // The limit of 600 seconds has already passed, so reaching the king now must not produce a
    // second result. The single "10" among the steps proves it.
    reachKing();
    untilText("錯誤代碼：301");
    wait(5);
    leave();
    EXPECT_EQ(wire.steps(), "10");
    EXPECT_EQ(soldiers(SoldierGroup::Reserve), 3);
    // The record lands with the gains, and a report that never got through has neither.
    EXPECT_EQ(DB::getAggressionRecodeCnt(true) + DB::getAggressionRecodeCnt(false), 0);
    EXPECT_EQ(pref::stockpoint.get(), 0);
}

TEST_F(Battle, AResultThatCannotBeSavedSaysSoAndBringsEverySoldierHome) {
    march();
    reachKing();
    // Soldiers, record and gains are saved together or not at all: when saving fails, the soldiers
    // return and neither of the others remains.
    failToSaveTheResult(10);
    EXPECT_EQ(soldiers(SoldierGroup::Reserve), 3);
    EXPECT_EQ(DB::getAggressionRecodeCnt(true) + DB::getAggressionRecodeCnt(false), 0);
    EXPECT_EQ(pref::stockpoint.get(), 0);
}

TEST_F(Battle, EachStepOfTheReportIsRetriedByItself) {
    // A rival from world 2 is reported through mode 10, one from another world through 25. The
    // event, running from yesterday to tomorrow, adds 21 to fetch the counters and 20 to send
    // them.
    rival.worldno = 1;
    // As after the clock has been put back.
    pref::aggression_time.set(Common::nowDateStr(1));
    pref::eventno.set(4);
    pref::eventStartDate.set(Common::nowDateStr(-1));
    pref::eventEndDate.set(Common::nowDateStr(1));
    pref::eventresult1.set(9);
    wire.answer("25", "-1");
    wire.answer("21", "-1");
    wire.fail("20");
    march();
    reachKing();

    const auto retryAfter = [&](int error, const std::string& mode, const std::string& answer) {
        untilText(fmt::format("錯誤代碼：{}", error), 10);
        // The new answer must be in place before OK is pressed, because OK sends the request
        // again.
        wire.answer(mode, answer);
        press(kOk);
    };
    retryAfter(302, "25", "1");
    retryAfter(303, "21", "1,9,0,");
    retryAfter(302, "20", "1");
    untilPicture(kResult, 10);
    // Each step appears twice and none that had succeeded is repeated, so a retry resumes where
    // the report stopped.
    EXPECT_EQ(wire.steps(), "25 25 21 21 20 20");
    EXPECT_THAT(reported("20"), EndsWith(",4,10,0,"));
    EXPECT_EQ(pref::stockpoint.get(), 4000);

    // Counters that the server does not share are left alone.
    wire.forgetRequests();
    // The server still answers 9 wins while the device now holds 10. As they differ, step 20 is
    // left out and the local counter stays at 10.
    march();
    reachKing();
    untilPicture(kResult, 10);
    EXPECT_EQ(wire.steps(), "25 21");
    EXPECT_EQ(pref::eventresult1.get(), 10);
}

TEST_F(Battle, FeesTakeAtMostTheGoldHeld) {
    {
        GuardedWrite guard(Guard::UserInfo);
        // The search costs 10 but only 7 is held, so the gold ends at 0 and not at -3.
        pref::point.set(7);
    }
    meet();
    deploy(kQuick, 2);
    tap({210, 205});
    EXPECT_TRUE(showsText("需要10G金幣"));
    press(kYes);
    leave();
    // The callback gets the rival's world, 2, exactly once. No attack had begun, so the two
    // soldiers deployed return to the reserve.
    EXPECT_THAT(searched, ElementsAre(2));
    EXPECT_EQ(pref::point.get(), 0);
    EXPECT_EQ(soldiers(SoldierGroup::Reserve), 3);

    {
        GuardedWrite guard(Guard::UserInfo);
        pref::point.set(50);
    }
    // Left over from a battle that never began.
    pref::deposit.set(30);
    rival.isRevenge = 1;
    march();
    EXPECT_EQ(pref::point.get(), 50) << "a revenge is free";
    EXPECT_EQ(pref::deposit.get(), 0);
    EXPECT_EQ(pref::battlelogin.get(), "") << "a revenge keeps the day's free battle";
    leave();
    EXPECT_EQ(soldiers(SoldierGroup::All), 0) << "soldiers left in the field are lost";
}

TEST_F(Battle, Deployment) {
    recruit(kMelee, 60);
    pref::tutorialbattle.set(false);
    meet();
    press(kOk);
    EXPECT_TRUE(pref::tutorialbattle.get());
    untilPicture("arrow.png", 1);
    tapAttackTab();
    EXPECT_TRUE(showsText("沒有派送士兵"));
    press(kOk);

    drag({110, 140}, {10, 140});
    wait(1);
    EXPECT_TRUE(battle->enemies.empty()) << "scrolling the strip sends nobody";
    // Of 60 soldiers 52 are sent, but the field takes 50, and the strip keeps the other 10.
    deploy(kMelee, 52);
    EXPECT_EQ(battle->enemies.size(), 50);
    EXPECT_TRUE(showsText("派送士兵人數已滿") && showsText("×10"));
}

TEST_F(Battle, IsRecordedAndShared) {
    const FakeHost host;
    meet();
    press("button_rec1.png");
    press(kYes);
    deploy(kQuick, 1);
    attack();
    reachKing();
    untilPicture(kResult);
    // Pressed as soon as the result appears, the button does nothing yet, so the start of the
    // recording is still the last call. Two seconds later it opens the recording, once.
    press("sns_icon5.png");
    EXPECT_THAT(host.calls.back(), HasSubstr("recStartKamcord"));
    wait(2);
    press("sns_icon5.png");
    press("sns_icon2.png");
    EXPECT_THAT(host.calls, Contains(HasSubstr("擊敗阿強魔王!")));
    EXPECT_THAT(host.calls, Contains(HasSubstr("showViewKamcord")).Times(1));
    EXPECT_THAT(host.calls.back(), HasSubstr("【Vexhold】\n魔王阿強被打得落花流水!#vexhold\n"));
}

TEST_F(Battle, NoRecordingOutlivesIt) {
    arrive("short", true);
    const FakeHost host;
    meet();
    tap({40, 376});  // Clear of the status bar.
    press(kYes);
    leave();
    EXPECT_THAT(host.calls, Contains(HasSubstr("recStopKamcord")));

    // The time runs out while the question is open.
    march();
    press("button_rec1.png");
    // The result has to replace the open question, otherwise its Yes button could still be pressed
    // after the battle is over.
    skip(601);
    untilPicture(kResult, 10);
    EXPECT_TRUE(showsText("被阿強魔王反攻…"));
    EXPECT_FALSE(showsPicture(kYes));
    EXPECT_EQ(soldiers(SoldierGroup::Reserve), 3);
}

TEST_F(Battle, AnyOpponentGivesTheNoticeOrAPlayableBattle) {
    arrive("short", true);
    // Castles of one to three floors are played in the other tests; 0 and 4 lie just outside and
    // lead to the notice.
    for (const int floorCount : {0, 4}) {
        rival.maxfloor = floorCount;
        meet();
        wait(4);
        EXPECT_TRUE(showsText("玩家信息有誤"));
        press(kBack);
        until("AttackLayer", 1);
    }

    constexpr float kHuge = std::numeric_limits<float>::max();
    // A name with format marks and a stray byte must come out as plain text, and a king number of
    // -5 falls back to king 1.
    rival = {.userno = kRival,
             .uname = "%s%n\xff",
             .flagitious = 2'000'000'000,
             .kingno = -5,
             .maxfloor = 1,
             .worldno = 99};
    furnish(1, CastleItemType::Monster, 1, {10, 400}, Personality{-3});
    furnish(1, CastleItemType::Monster, 9999, {100, 200});
    furnish(1, CastleItemType::Trap, 4, {kHuge, -kHuge});
    furnish(1, CastleItemType::Trap, 1, {100, 300});
    furnish(1, CastleItemType::Trap, 0, {100, 200});
    furnish(1, CastleItemType{7}, 1, {100, 200});
    meet();
    // Unknown monster 9999, trap 0 and item type 7 are dropped, leaving one monster and two traps.
    // The assertions guard the indexing below.
    ASSERT_EQ(battle->monsters.size(), 1);
    ASSERT_EQ(battle->traps.size(), 2);
    // Clear of the strip's tabs, and in front of the king rather than over him.
    EXPECT_EQ(battle->monsters[0]->position(), Point(50, 236));
    // Even a height of minus the largest float is brought into the band from 220 to 236.
    for (const auto& trap : battle->traps) EXPECT_THAT(trap->position().y, AllOf(Ge(220), Le(236)));
    EXPECT_TRUE(showsPicture("king01_1.png"));
    deploy(kQuick, 3);
    attack();
    untilPicture(kResult, 620);
    EXPECT_TRUE(showsText("%s%n"));
    EXPECT_LE(pref::stockpoint.get(), 10);
}

}  // namespace
}  // namespace vexhold::test
