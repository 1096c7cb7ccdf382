// Raids from the castle and back to it, against the real server. Saves are prepared by hand; from there on
// only a finger acts.

#include "core/Random.h"
#include "raids/Raid.h"
#include "server/Database.h"
#include "startup/Player.h"
#include "support/FakeHost.h"

namespace vexhold::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kChampion = 37;
constexpr double kDay = 24 * 60 * 60;

// Every helper that changes screens ends by waiting for the new one, so the next press can't land
// on the screen being left. Calling settle or startUp with another name switches to that player,
// which is how one test plays both sides of a raid.
class RaidJourney : public Raid {
protected:
    /// A player of that level, at the castle, with a few champions and one small monster on guard.
    void settle(const std::string& name, int level, bool shortScreen = false) {
        // The order matters: the save is prepared first, synchronise follows once soldiers and
        // guard are in place, and the wait for the castle comes last.
        begin({.name = name, .shortScreen = shortScreen});
        skipTutorials();
        setGuarded(pref::flagitious, level);
        setGuarded(pref::exp, DB::getFlagitiousData(level).exp + 1);
        setGuarded(pref::point, 20'000);
        if (level >= 100) {
            setGuarded(pref::isMode, 1);
            // Copies the experience set above, so it has to come after that line.
            setGuarded(pref::motestart, pref::exp.get());
        }
        recruit(kChampion, 20);
        placeMonster(1, 1, {60, 260});
        synchronise();
        until("MainGameLayer");
    }

    // Comes back to a player settled earlier through the intro and the title, as a finger would,
    // and leaves the save as it was. News of raids is therefore met on arrival at the castle.
    void startUp(const std::string& name, bool shortScreen = false) {
        launch({.name = name, .shortScreen = shortScreen});
        untilPicture(kSkip);
        press(kSkip);
        untilPicture("button_start.png");
        until("StartMenu");
        press("button_start.png");
        until("MainGameLayer");
    }

    void goToAttackMenu() {
        press("menu_button6_2.png");
        until("AttackLayer");
    }

    void goToCastle() {
        press("menu_button1_2.png");
        until("MainGameLayer");
    }

    void goToWardrobe() {
        press("menu_button2_2.png");
        until("KingEditLayer");
    }

    void goToHistory() {
        goToWardrobe();
        press("titlebar17_1.png");
        until("ActionHistoryLayer");
    }

    /// From the attack menu's main menu.
    void challenge(const std::string& id) {
        press(kBattleBar);
        searchFor(id);
        until("BattleLayer");
    }

    // Stops with the result still on the screen, so a test can read it before leaveResult() closes
    // it. The picture gets a limit of 700 because a whole battle is played before it appears.
    void fight(int champions = 3) {
        deploy(kChampion, champions);
        attack();
        untilPicture(kResult, 700);
    }

    void leaveResult() {
        pressOk();
        until("AttackLayer");
    }
};

TEST_F(RaidJourney, ARaidIsPaidReportedAndAvenged) {
    settle("小美", 20, true);
    // Has to be read before the next settle, which makes another player the current one.
    const std::string victim = playerId();
    settle("阿強", 20);
    goToAttackMenu();
    challenge(victim);
    EXPECT_TRUE(showsPicture("monster001_1.png") || showsPicture("monster001_2.png"));
    fight();
    EXPECT_TRUE(showsText("擊敗小美魔王！"));
    // The loot waits in stockpoint and reaches point only at the castle. That is why the sum is
    // checked after goToCastle(), and it comes out exact: challenging a player by id has taken no
    // fee from the 20,000.
    const int loot = pref::stockpoint.get();
    EXPECT_GT(loot, 0);
    leaveResult();
    EXPECT_TRUE(showsText("×20"));
    goToCastle();
    EXPECT_TRUE(showsText("挑戰對手戰績"));
    EXPECT_EQ(pref::point.get(), 20'000 + loot);

    skip(60);
    startUp("小美", true);
    EXPECT_TRUE(showsText("被魔王阿強") && showsText("慘敗…"));
    EXPECT_LT(pref::point.get(), 20'000);
    press(kRevenge);
    until("BattleLayer");
    fight();
    EXPECT_TRUE(showsText("擊敗阿強魔王！"));
    EXPECT_EQ(pref::battlelogin.get(), "") << "a revenge leaves the day's free battle unused";
    leaveResult();
    goToHistory();
    EXPECT_TRUE(showsText("魔王被阿強攻打\n(LOSE)") && showsText("魔王攻打阿強\n(WIN)"));
    // The lost raid has been avenged, so no revenge is on offer here. The other player has now
    // lost one in turn, and the history below does offer it.
    EXPECT_FALSE(showsPicture(kRevenge));

    startUp("阿強");
    EXPECT_TRUE(showsText("被魔王小美"));
    press(kClose);
    goToHistory();
    EXPECT_TRUE(showsText("魔王攻打小美\n(WIN)") && showsText("魔王被小美攻打\n(LOSE)"));
    EXPECT_TRUE(showsPicture(kRevenge));
    pressBack();
    until("KingEditLayer");
}

TEST_F(RaidJourney, ALostRaidPaysTheDefender) {
    settle("小美", 20);
    for (const float x : {80, 160, 240}) placeMonster(99, 1, {x, 170});
    // settle() synchronised before these three monsters were placed, so it has to be done again
    // before the other player comes to raid.
    synchronise();
    const std::string defender = playerId();
    settle("阿強", 20);
    recruit(kMelee, 1);
    goToAttackMenu();
    challenge(defender);
    // One soldier against three monsters and the guard from settle() is meant to lose. fight()
    // would send champions, so the steps are spelled out.
    deploy(kMelee, 1);
    attack();
    untilText("被小美魔王反攻", 700);
    leaveResult();
    EXPECT_FALSE(showsPicture("thumbnail_enemy01.png"));

    startUp("小美");
    EXPECT_TRUE(showsText("守衛大勝利"));
    EXPECT_GT(pref::point.get(), 20'000);
}

TEST_F(RaidJourney, OneBattleADayIsFreeAndAnotherOpponentCostsExtra) {
    settle("player", 20);
    goToAttackMenu();
    // challenge() presses the bar once and then searches for an id; a second press asks for an
    // opponent without one. The price has to be read before the yes, which leads straight into the
    // battle.
    const auto seekAnybody = [this](const std::string& cost) {
        press(kBattleBar);
        press(kBattleBar);
        EXPECT_TRUE(showsText(cost));
        pressYes();
        until("BattleLayer");
    };
    seekAnybody("免費");
    fight();
    // The win's loot is still in stockpoint, as nobody has gone to the castle, so point shows fees
    // alone throughout this test.
    EXPECT_EQ(pref::point.get(), 20'000);
    leaveResult();

    seekAnybody("一次需要600G");
    deploy(kChampion, 2);
    // Counted after two champions have been deployed. Changing the opponent sends them back, hence
    // the reserve + 2 below.
    const int reserve = soldiers(SoldierGroup::Reserve);
    // Asks for another opponent. That costs 200 at once, 20,000 to 19,800, and the battle's 600
    // follows when it starts, leaving 19,200.
    tap({210, 205});
    pressYes();
    until("BattleLayer");
    EXPECT_EQ(pref::point.get(), 19'800) << "the battle's own fee waits for its start";
    EXPECT_EQ(soldiers(SoldierGroup::Reserve), reserve + 2);
    fight();
    EXPECT_EQ(pref::point.get(), 19'200);
    leaveResult();

    // Twelve hours bring the free battle back; it does not take a full day from the last one.
    skip(kDay / 2);
    seekAnybody("免費");
    fight();
    EXPECT_EQ(pref::point.get(), 19'200);
}

TEST_F(RaidJourney, AWinAbroadCountsInTheWorldWarAndBringsARecruit) {
    settle("player", 100);
    // With the 20 from settle() this makes the 50 champions deployed below.
    recruit(kChampion, 30);
    goToAttackMenu();
    press(kWorldBar);
    EXPECT_FALSE(showsText("66%"));
    press("flag1_3.png");
    pressYes();
    until("BattleLayer");
    tap({210, 205});
    pressYes();
    until("BattleLayer");
    EXPECT_TRUE(showsPicture("flag2_3.png")) << "the next opponent is of the same world";
    deploy(kChampion, 50);
    attack();
    // The report is under way once the fight is over.
    untilPicture("loading1.png", 700);
    {
        // The defector is drawn with the result.
        const draw::Override luck([] { return 0.4f; });
        untilPicture(kResult);
    }
    ASSERT_TRUE(showsText("擊敗"));
    EXPECT_EQ(DB::getMonsListALLData().size(), 2) << "the defector comes with the result";
    pressOk();
    until("WorldRecruitLayer");
    untilPicture("gacha_saiyou.png");
    // The same count as before the recruit screen: that screen presents the defector and adds
    // nothing.
    EXPECT_EQ(DB::getMonsListALLData().size(), 2);
    wait(3);
    press(kClose);
    until("AttackLayer");
    press(kWorldBar);
    EXPECT_TRUE(showsText("66%"));
}

TEST_F(RaidJourney, TenWinsInAnEventEarnItsCostume) {
    settle("小美", 20);
    const std::string victim = playerId();
    // Opens the running server's own database a second time to enter the event, since no finger in
    // the game could.
    server::Database operators(serverFolder() + "/server.db", server::Database::Access::ReadWrite);
    operators.transact([&] {
        operators.run(
            "INSERT INTO events (starts, ends) VALUES ('2026-03-10 00:00:00', '2026-03-11 00:00:00')");
    });
    settle("阿強", 20);
    goToAttackMenu();
    EXPECT_TRUE(showsPicture("badge_lmt.png"));
    for (int wins = 1; wins <= 10; ++wins) {
        challenge(victim);
        // One champion a battle is enough: ten battles need at most ten of the 20 recruited, where
        // the usual three could need 30.
        fight(1);
        // An assertion that ends the test, as one uncounted win would make every later round wrong
        // too.
        ASSERT_EQ(pref::eventresult1.get(), wins);
        leaveResult();
    }
    EXPECT_FALSE(DB::getmyKingData(90));

    // Takes the calendar past the end of the event, after which the prize is due.
    skip(kDay);
    // Leaves the attack menu and opens it afresh, since the prize is shown on entering. The second
    // call shows that it isn't given twice.
    const auto returnToAttackMenu = [this] {
        goToWardrobe();
        goToAttackMenu();
    };
    returnToAttackMenu();
    EXPECT_TRUE(showsPicture("event_share3.png"));
    pressOk();
    EXPECT_TRUE(DB::getmyKingData(90)) << "the costume comes with the prize's OK";
    returnToAttackMenu();
    EXPECT_FALSE(showsPicture("event_share3.png"));
}

TEST_F(RaidJourney, BoughtSoldiersHuntWithTheBonusOfAVideoAndThenOfAShare) {
    constexpr int kHunter = 5;
    settle("player", 50);
    DB::setZukanList(kHunter, ZukanType::Enemy);
    goToAttackMenu();
    press(kBuyBar);
    press("titlebar21_1.png");
    pressYes();
    pressOk();
    pressBack();

    // Plays one hunt from the attack menu and back to it, and returns whether the doubled rate was
    // announced. The offer is the picture of the button that earns the bonus; an empty one goes
    // without. The text is read before the attack, while the hunt's own screen still shows it.
    const auto hunt = [this](const std::string& offer) {
        press(kHuntBar);
        pressText("咩咩草原");
        if (!offer.empty()) press(offer);
        EXPECT_FALSE(engine::audio::isMusicPaused());
        pressYes();
        until("HeadHuntLayer");
        deploy(kHunter, 6);
        const bool doubled = showsText("狩獵成功率２倍");
        attack();
        untilPicture(kResult, 700);
        wait(5);
        leaveResult();
        return doubled;
    };
    EXPECT_TRUE(hunt("movie_button.png"));
    {
        // Stands in for the host during this hunt alone, so that the share and the picture it
        // sends can be read from its calls.
        FakeHost host;
        EXPECT_TRUE(hunt("sns_icon1.png"));
        EXPECT_THAT(host.calls, Contains(HasSubstr("vexhold_snsimg.png")));
    }
    // Neither earlier bonus is left over: each was good for a single hunt.
    EXPECT_FALSE(hunt(""));

    const int loot = pref::stockpoint.get();
    EXPECT_GT(loot, 0);
    goToCastle();
    EXPECT_TRUE(showsText("獵場戰績"));
    // The soldiers cost 10,000 of the 20,000. The hunts took nothing and their loot is paid in
    // here.
    EXPECT_EQ(pref::point.get(), 10'000 + loot);
}

}  // namespace
}  // namespace vexhold::test
