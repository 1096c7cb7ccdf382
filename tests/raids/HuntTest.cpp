/*
 * Plays hunts on HeadHuntLayer, ground by ground, and checks what they pay, who comes home and
 * which special rule a ground imposes. Each test recruits soldiers, enters a ground, deploys and
 * attacks; wild monsters are adjusted in between through the layer's own lists. Setting `busy` on
 * them keeps them out of the fight, which leaves only the clock or the ground's hazard to act.
 * What is won is read back from pref and DB after the result.
 */
#include "castle/combat/UnitCodes.h"
#include "raids/HeadHuntLayer.h"
#include "raids/Raid.h"

namespace vexhold::test {
namespace {

using testing::ElementsAre;

class Hunt : public Raid {
protected:
    void SetUp() override {
        begin();
        skipTutorials();
    }

    Open<HeadHuntLayer>& enter(int ground) { return open<Open<HeadHuntLayer>>(ground); }
};

TEST_F(Hunt, BeatenMonstersPayAndMayJoin) {
    recruit(kMelee, 10);
    pref::snspush.set(3);
    auto& hunt = enter(1);
    EXPECT_EQ(pref::snspush.get(), 2);
    EXPECT_NE(hunt.child(102), nullptr);
    const int wild = static_cast<int>(hunt.monsters.size());
    // The first monster's rate of -1 means it never joins, while 50 makes the others certain to,
    // hence wild - 1 at the end.
    for (const auto& monster : hunt.monsters) {
        monster->droprate = monster == hunt.monsters.front() ? -1 : 50;
        monster->huntPoint = 100;
        monster->huntExp = 10'000'000;
    }
    hunt.monsters.back()->huntExp = 55;
    // Counted before the fight, since beaten monsters leave the list. The first is skipped because
    // it does not join.
    const auto sheep =
        std::ranges::count(hunt.monsters.begin() + 1, hunt.monsters.end(), 24, &Monsters::monsterno);

    deploy(kMelee, 10);
    // Entering spends one bonus, 3 to 2, and raises attack by half, rounded up: a base of 5
    // becomes (15 + 1) / 2 = 8.
    EXPECT_EQ(hunt.enemies[0]->attack, (3 * DB::findEnemy(kMelee)->attack + 1) / 2);
    // Strong enough that nobody falls, so all ten can be expected back.
    for (const auto& soldier : hunt.enemies) soldier->guard = soldier->hp = soldier->attack = 1000;
    attack();
    untilPicture(kResult, 610);
    ASSERT_TRUE(hunt.monsters.empty());

    // Each monster pays 90 of its 100 points. Of the experience only the last one's 55 counts, as
    // 50; the entries of 10'000'000 add nothing.
    EXPECT_EQ(pref::stockpoint.get(), 90 * wild);
    EXPECT_EQ(pref::stockexp.get(), 50);
    EXPECT_TRUE(pref::isHunt.get() && showsText(DB::getHeadHuntData(1).name) && showsText("50ex"));
    EXPECT_EQ(DB::getMyMonsCnt(0), wild - 1);
    EXPECT_EQ(pref::king17check.get(), sheep);
    EXPECT_FALSE(DB::getMyZukanList(ZukanType::Monster, false).empty());
    leave();
    EXPECT_EQ(soldiers(SoldierGroup::Reserve), 10);
}

TEST_F(Hunt, ThatCannotBeSavedSaysSoAndBringsEverySoldierHome) {
    recruit(kMelee, 3);
    enter(1);
    {
        // The first soldier.
        const ReadOnlyFolder folder(dataFolder());
        // The folder is read-only just within this block, so deploying fails while leaving with OK
        // afterwards can save again.
        deploy(kMelee, 1);
        EXPECT_TRUE(showsText("保存失敗"));
        tapAttackTab();
        EXPECT_FALSE(showsText("沒有派送士兵")) << "the failure is all that the player needs to see";
    }
    press(kOk);
    until("MainGameLayer", 10);

    // The result, of soldiers who fought the clock alone.
    auto& hunt = enter(1);
    deploy(kMelee, 3);
    for (const auto& monster : hunt.monsters) monster->busy = true;
    attack();
    skip(601);
    wait(0.1);
    failToSaveTheResult(3);
    EXPECT_EQ(soldiers(SoldierGroup::Reserve), 3);
    EXPECT_FALSE(pref::isHunt.get());
}

TEST_F(Hunt, OnAShortScreenTheWildMonstersStandAboveTheStrip) {
    begin({.name = "short", .shortScreen = true});
    skipTutorials();
    const auto& hunt = enter(1);
    // On an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(hunt.monsters.empty());
    for (const auto& monster : hunt.monsters) EXPECT_GE(monster->position().y, SoldierStrip::kReach);
}

TEST_F(Hunt, EveryMonsterWonIsGivenButThirteenAreShown) {
    recruit(kMelee, 1);
    // Won on a hunt that was broken off, and so forfeited.
    DB::regtmpMonsStatus(1, kOffFloor, 2, 1, 0, 0, 0, 0, 0);
    DB::settmpMonsStatus(1, kOffFloor, WildStatus::Won, 0, 0, 0, "", 0);
    enter(1);
    // Added after entering, so they belong to this hunt. The total of 15 shows that the row won
    // earlier was not counted as a sixteenth.
    for (int i = 0; i < 15; ++i) DB::regtmpMonsStatus(1, kOffFloor, 24, 1, 0, 0, 0, 0, 0);
    for (const WildMonster& row : DB::gettmpMonsListData(1, kOffFloor, WildStatus::Alive)) {
        DB::settmpMonsStatus(row.no, kOffFloor, WildStatus::Won, 0, 0, 0, "", 0);
    }
    deploy(kMelee, 1);
    attack();
    skip(601);
    wait(20);
    EXPECT_EQ(DB::getMyMonsCnt(0), 15);
    EXPECT_EQ(pref::king17check.get(), 15);
    EXPECT_EQ(std::ranges::count(pictures(), "thumbnail_monster024.png"), 13);
}

TEST_F(Hunt, LosingEverySoldierEndsIt) {
    recruit(kMelee, 2);
    enter(7);
    deploy(kMelee, 2);
    attack();
    // The wait is shorter than the 600 seconds of a hunt, so the result can only come from the
    // loss of both soldiers.
    untilPicture(kResult, 590);
    wait(1.1);
    EXPECT_TRUE(showsText("沒有"));
    EXPECT_EQ(soldiers(SoldierGroup::All), 0);
    press(kOk);
    until("AttackLayer", 1);

    enter(7);
    tapAttackTab();
    EXPECT_TRUE(showsText("沒有洗腦士兵"));
    press(kOk);
    until("AttackLayer", 1);
}

TEST_F(Hunt, SomeGroundsBarAnAttributeOrLimitTheArmy) {
    for (const int kind : {kMelee, kRanged, kQuick}) recruit(kind, 40);
    // Tries one soldier of each kind and returns those the ground let in: ground 9 turns away the
    // quick one, ground 11 the melee one.
    const auto whoGoes = [&](int ground) {
        const auto& hunt = enter(ground);
        for (const int kind : {kMelee, kRanged, kQuick}) deploy(kind, 1);
        std::vector<int> kinds;
        for (const auto& soldier : hunt.enemies) kinds.push_back(soldier->enemyno);
        return kinds;
    };
    EXPECT_THAT(whoGoes(9), ElementsAre(kMelee, kRanged));
    EXPECT_THAT(whoGoes(11), ElementsAre(kRanged, kQuick));

    const auto& hunt = enter(13);
    deploy(kRanged, 26);
    EXPECT_EQ(hunt.enemies.size(), 25);
    EXPECT_TRUE(showsText("士兵人數為25人"));
}

TEST_F(Hunt, SomeGroundsPoisonOrBindEveryHalfMinute) {
    recruit(kMelee, 4);
    for (const int ground : {8, 10}) {
        auto& hunt = enter(ground);
        deploy(kMelee, 2);
        // Monsters that stay out of it.
        for (const auto& monster : hunt.monsters) monster->busy = true;
        attack();
        wait(5);
        Enemy& soldier = *hunt.enemies[0];
        Enemy& immune = *hunt.enemies[1];
        // Starts both soldiers from the same clean state, so that whatever is set later comes from
        // the ground's hazard.
        soldier.poisoned = soldier.bound = immune.poisoned = immune.bound = false;
        soldier.attack = 9;
        immune.attacktype = AttackType::Immune;
        // That makes 28 seconds since the attack, still before the hazard. It must strike within
        // the next 3 and halves the attack of 9 to 4, rounded down.
        wait(23);
        EXPECT_EQ(soldier.attack, 9);
        until(
            "the hazard", [&] { return ground == 8 ? soldier.poisoned : soldier.bound; }, 3);
        EXPECT_EQ(soldier.attack, 4);
        EXPECT_FALSE(immune.poisoned || immune.bound);
        wait(1.3);
        EXPECT_FALSE(soldier.busy);
    }
}

TEST_F(Hunt, OneGroundForbidsSkillsAndOneIsHurried) {
    recruit(kMelee, 3);
    for (const int ground : {12, 14}) {
        auto& hunt = enter(ground);
        deploy(kMelee, 1);
        for (const auto& monster : hunt.monsters) monster->busy = true;
        Enemy& healer = *hunt.enemies[0];
        healer.attacktype = AttackType::Heal;
        healer.hp = 1;
        tapAttackTab();
        EXPECT_TRUE(showsText(ground == 14 ? "[時限 05:00]" : "[時限 10:00]"));
        // Nine bytes are three Chinese characters in UTF-8, so the cut does not split one.
        EXPECT_TRUE(showsText(DB::getHeadHuntData(ground).comment.substr(0, 9)));
        press(kYes);
        wait(40);
        EXPECT_EQ(healer.hp > 1, ground != 12);
        // Together with the 40 seconds before, this makes 302: past the 5 minute limit of ground
        // 14 but well within the 10 minutes of ground 12.
        skip(262);
        wait(2.1);
        EXPECT_EQ(bool(showsPicture(kResult)), ground == 14);
    }
}

}  // namespace
}  // namespace vexhold::test
