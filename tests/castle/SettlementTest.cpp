/*
 * Stages what awaits a returning player, then checks what a castle visit pays, shows and clears.
 * The helpers leave a battle record, a stock of experience and gold or an old login time in the
 * shared preferences and database, and the visit settles them. State must therefore be set after
 * beginAt and before the visit. beginAt leaves 1000 gold, from which the expected balances are
 * reckoned.
 */
#include "castle/Castle.h"
#include "core/Random.h"
#include "support/FakeHost.h"

namespace vexhold::test {
namespace {

class Settlement : public Castle {
protected:
    // Experience at which the level begins, so threshold(52) - 1 is the most that level 51 can
    // hold.
    static int threshold(int level) { return DB::getFlagitiousData(level).exp; }
    static void sufferAttack(const AwayBattle& battle) {
        // The record's number in battlelistno marks an attack as waiting; once settled it is 0.
        give(pref::battlelistno, DB::regBattleRecode(battle));
    }

    static void bank(int exp, int gold) {
        give(pref::stockexp, exp);
        give(pref::stockpoint, gold);
        pref::isBattle.set(true);
    }

    void comeBackAfter(int seconds) {
        // The login time must go back before the visit, which measures the absence from it and
        // then stores the present.
        pref::login_time.set(Common::nowDateStr(0, 0, 0, static_cast<float>(-seconds)));
        visit();
    }
};

TEST_F(Settlement, ALostDefenceCostsNeitherALevelNorMoreGoldThanThereIs) {
    beginAt(20);
    give(pref::exp, threshold(20) + 50);
    // Of the 900 experience asked for only 49 is taken, which stops one point above the threshold,
    // and the 5000 gold is cut to the 1000 held.
    sufferAttack({.battle_uname = "鄰居", .point = -5000, .exp = -900, .isDead = 1, .battle_worldno = 3});
    bank(10, 10);
    visit();
    EXPECT_TRUE(showsText("被魔王鄰居") && showsText("慘敗") && showsText("-49ex") && showsText("-1000G"));
    EXPECT_TRUE(showsPicture("flag2_3.png"));
    EXPECT_EQ(pref::exp.get(), threshold(20) + 1);
    EXPECT_EQ(pref::point.get(), 0);
    EXPECT_EQ(pref::battlelistno.get(), 0);
    EXPECT_EQ(pref::stockpoint.get(), 10) << "one settlement a visit";
    press(kRevenge);
    EXPECT_NE(screen(), "MainGameLayer");
}

TEST_F(Settlement, NeitherALossOnTheThresholdNorAnAbsurdRewardIsPaid) {
    beginAt(20);
    sufferAttack({.point = -10, .exp = -900, .isDead = 1});
    visit();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"0ex", "-10G"}));
    EXPECT_EQ(pref::exp.get(), threshold(20));
    // Ten million experience is refused outright rather than capped, while the 5 gold beside it is
    // still paid.
    bank(10'000'000, 5);
    visit();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"0ex", "5G"}));
    EXPECT_EQ(pref::exp.get(), threshold(20));
}

TEST_F(Settlement, AWonDefenceEnlistsOnlyHeroesThatAreKnown) {
    beginAt(1);
    DB::setZukanList(kVillager, ZukanType::Enemy);
    sufferAttack({.point = 70, .exp = 5, .battle_enemynum = 4, .battle_worldno = Common::getWorldno()});
    // Draws alternate between the lowest and the highest pick, so two of the four heroes turn out
    // to be the one known kind, and only they are enlisted.
    const draw::Override firstAndLastInTurn([turn = 0]() mutable { return ++turn % 2 ? 0.f : 0.99f; });
    visit();
    EXPECT_TRUE(showsText("守衛大勝利") && showsText("4人"));
    EXPECT_FALSE(showsPicture(kRevenge) || showsPicture("flag2_2.png"));
    EXPECT_EQ(pref::point.get(), 1070);
    ASSERT_EQ(DB::getBrainwashList(SoldierGroup::All).size(), 1u);
    EXPECT_EQ(DB::getBrainwashList(SoldierGroup::All)[0].cnt, 2);
}

TEST_F(Settlement, ALessonOverTheResultGetsTheTapWhereTheirButtonsOverlap) {
    beginAt(5);
    pref::tutorial3.set(false);
    sufferAttack({.point = -1, .isDead = 1});
    visit();
    // This point lies on the buttons of both popups; the lesson must take the tap and the
    // settlement stay open.
    tap({140, 174});
    EXPECT_TRUE(pref::tutorial3.get());
    EXPECT_TRUE(shows(CastleTag::Settlement));
}

TEST_F(Settlement, AnEmptyRecordIsClearedAndTheStockIsPaidUpToOneLevel) {
    beginAt(50);
    sufferAttack({});
    // The empty record does not use up the visit's one settlement, so this stock is paid at once:
    // experience stops below level 52, and ten million gold is refused.
    bank(9'000'000, 10'000'000);
    visit();
    EXPECT_TRUE(showsText("挑戰對手戰績"));
    EXPECT_FALSE(showsText("獵場戰績"));
    EXPECT_EQ(pref::exp.get(), threshold(52) - 1);
    EXPECT_EQ(pref::point.get(), 1000);
    EXPECT_EQ(pref::battlelistno.get() + pref::stockexp.get() + pref::stockpoint.get(), 0);
    EXPECT_FALSE(pref::isBattle.get());
    EXPECT_TRUE(Common::isValidStateUserInfo() && Common::isValidStateBattleInfo());
    press(kClose);
    untilText("惡名Lv. 51", 5);
}

TEST_F(Settlement, WaitsForTheCharmAndHammerLessons) {
    beginAt(20);
    pref::tutorialhammer.set(false);
    DB::regHammerData(1);
    // This stock stays unpaid through two visits while a lesson takes its place, and is paid on
    // the third.
    bank(0, 10);
    visit();
    press(kOk);
    give(pref::isMode, 1);
    pref::tutorialmote.set(false);
    visit();
    press(kOk);
    EXPECT_EQ(pref::point.get(), 1000);
    visit();
    EXPECT_EQ(pref::point.get(), 1010);
}

TEST_F(Settlement, AnHourAwayIsFoughtAsTenMinutes) {
    beginAt(1);
    const int listNo = own(kMinotaur, 1, {100, 200});
    const draw::Override alwaysADuel([] { return 0.5f; });
    comeBackAfter(3599);
    EXPECT_FALSE(shows(CastleTag::Settlement));
    EXPECT_EQ(pref::login_time.get(), Common::nowDateStr());

    // 600 s hold 37 waves of 16 s, and each of these heroes is worth 10 gold and takes one hit point.
    comeBackAfter(3 * 86400);
    EXPECT_TRUE(showsText("37人") && showsText("370G"));
    EXPECT_EQ(std::tuple(pref::point.get(), pref::delcnt.get()), std::tuple(1370, 37));
    // Starting from level 1, one level is the most that can be gained, so experience stops just
    // short of level 3.
    EXPECT_EQ(pref::exp.get(), threshold(3) - 1);
    const Monsters& monster = *onFloor<Monsters>(1).at(0);
    EXPECT_EQ(monster.hp, monster.maxHp - 37);
    EXPECT_EQ(DB::getMonsList(listNo)->posx, 100);
}

TEST_F(Settlement, MonstersThatFellUnwatchedHaveRestedSinceThePlayerLeft) {
    beginAt(1);
    const int common = own(kSkeleton, 1, {100, 200}, 1);
    const int rare = own(kMinotaur, 1, {200, 200}, 1);
    const draw::Override alwaysADuel([] { return 0.5f; });
    comeBackAfter(2 * 3600);
    EXPECT_EQ(DB::getMonsList(common)->status, MonsStatus::Normal);
    EXPECT_EQ(Common::pastTimeCheck(DB::getMonsList(rare)->activetime), -3600);
    EXPECT_TRUE(onFloor<Monsters>(1).empty());
    EXPECT_FALSE(shows(CastleTag::Settlement));
}

TEST_F(Settlement, TheFifthLoginWithinADayOfTheLastIsReportedOnce) {
    beginAt(1);
    pref::logincnt.set(4);
    FakeHost host;
    // A gap of exactly 86400 seconds does not count as a login; the three short ones then count 5,
    // 6 and 7, and only 5 is reported.
    comeBackAfter(86400);
    EXPECT_EQ(pref::logincnt.get(), 4);
    for (int i = 0; i < 3; ++i) comeBackAfter(60);
    EXPECT_EQ(pref::logincnt.get(), 7);
    EXPECT_THAT(host.calls, testing::Contains(testing::HasSubstr("(5)")).Times(1));
}

}  // namespace
}  // namespace vexhold::test
