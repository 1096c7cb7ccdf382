/*
 * Runs monsters, heroes and the castle's king through scripted turns and checks how they move,
 * rest, change floor and recover. A test places units in the arena, step() calls one update with
 * the dice rolls listed beside it, and play() then lets the started action run, so state set by an
 * update is checked before play() and arrival after it. The by() helper picks the expected value
 * for the variant under test, in the order castle, battle, hunt. The Throne tests run for the
 * castle alone, since they need a king and his floors.
 */
#include "castle/combat/Arena.h"
#include "castle/combat/Effects.h"
#include "core/DB.h"

namespace vexhold::test {
namespace {

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

class Moves : public Fight {};
INSTANTIATE_TEST_SUITE_P(Combat, Moves, kEveryVariant, variantName);

// A roll is the value drawn, then the number of sides, so this is 49 out of 0 to 49. It closes a
// turn in which the unit should start nothing.
constexpr Dice::Roll kIdle{49, 50};

TEST_P(Moves, AMonsterRestsWakesAndWanders) {
    Monsters& monster = arena->monster();
    monster.attribute = Attribute::Quick;
    step(&Arena::monsUpdate, {{5, 50}});
    EXPECT_TRUE(monster.resting);
    step(&Arena::monsUpdate, {{25, 50}});
    EXPECT_FALSE(monster.resting || monster.walkingAway);

    // Three draws are needed here: 16 in 50 chooses the walk and the two draws of 10 settle its
    // goal. The walk is still on after 3.1 seconds and over by 3.3.
    step(&Arena::monsUpdate, {{16, 50}, {1, 10}, {5, 10}});
    play(3.1);
    // A monster already walking gets no scripted draw, and the update must leave its walk alone.
    step(&Arena::monsUpdate);
    EXPECT_TRUE(monster.walkingAway && monster.isFlipX());
    play(0.2);
    EXPECT_FALSE(monster.walkingAway);
    EXPECT_NEAR(monster.position().y, by(260, 160, 260), 0.01);
    // Four updates have run by now, yet exactly one save is recorded.
    EXPECT_THAT(arena->monsterSaves, ElementsAre(MonsStatus::Keep));

    monster.speed = 0;
    // A 6 in 50 starts a run, as the next test shows, but not at speed 0.
    step(&Arena::monsUpdate, {{6, 50}});
    EXPECT_FALSE(monster.runningAway);
}

TEST_P(Moves, OnlyWildMonstersIgnoreTheirKindsWanderRule) {
    Monsters& monster = arena->monster();
    monster.type = WanderRule::ToHero;
    monster.personality = Personality::Lively;
    monster.hp = 50;
    arena->hero(0, {50, 150});
    arena->hero(0, {250, 300});
    // In the castle and in battle the rule picks the goal, so one draw is enough and the monster
    // ends at the second hero's x of 250. In the hunt two more draws pick a place instead, and it
    // ends at 160.
    step(&Arena::monsUpdate, by<Dice::Rolls>({{6, 50}}, {{6, 50}}, {{6, 50}, {0, 10}, {0, 10}}));
    play(2.1);
    EXPECT_NEAR(monster.position().x, by(250, 250, 160), 0.01);
    // A lively one gets its breath back on arrival.
    EXPECT_EQ(monster.hp, by(58, 58, 50));
    EXPECT_EQ(monster.busy, by(true, true, false));
    // The breather outlasts the arrival: it is still on at 2.1 seconds and must have cleared both
    // the flag and its effect node by 2.9.
    play(0.8);
    EXPECT_FALSE(monster.busy || monster.child(effects::kOnMonster));
}

TEST_P(Moves, BindsAndTemptationWearOff) {
    Monsters& monster = arena->monster(Special::Chaste);
    monster.personality = Personality::Eccentric;
    monster.attack = 3;
    monster.monsSetBind(true);
    monster.monsSetTemptation(true);
    effects::showBind(monster, effects::kMonsterBind);
    // A draw of 2 in 15 keeps the bind and ends the turn, so no further rolls are listed. A 1
    // loosens it, and the same update then goes on to its remaining draws.
    step(&Arena::monsUpdate, {{2, 15}});
    EXPECT_TRUE(monster.bound);
    step(&Arena::monsUpdate, {{1, 15}, {19, 20}, kIdle});
    EXPECT_FALSE(monster.bound || monster.tempted || monster.child(effects::kMonsterBind));
    // The attack was 3 before the bind and comes out as 6 in battle and hunt. The castle works
    // from the table instead, at one and a half times the base rounded up: a base of 7 would give
    // (21 + 1) / 2 = 11.
    EXPECT_EQ(monster.attack, by((DB::findMonster(1)->attack * 3 + 1) / 2, 6, 6));

    Enemy& hero = arena->hero(AttackType::Idle);
    hero.enemySetPoison(true);
    // Taken after the poison but before the bind, so that the last check can tell whether
    // loosening the bind brings back the poisoned tint and not the plain colour.
    const engine::Color sick = hero.color();
    hero.enemySetBind(true);
    effects::showBind(hero, effects::kHeroBind);
    // Heroes draw from 15 sides in the castle and in battle but from 20 in the hunt; 1 is the
    // freeing value in all three.
    step(&Arena::enemyUpdate, {{2, by(15, 15, 20)}});
    EXPECT_TRUE(hero.bound);
    step(&Arena::enemyUpdate, {{1, by(15, 15, 20)}, kIdle});
    EXPECT_FALSE(hero.bound);
    EXPECT_EQ(hero.attack, 40);
    EXPECT_EQ(hero.color(), sick);
}

TEST_P(Moves, AHerosPace) {
    Enemy& hero = arena->hero(AttackType::Steady, {160, 140});
    step(&Arena::enemyUpdate, {{19, 50}});
    play(1.5);
    EXPECT_TRUE(hero.running);
    play(0.15);
    EXPECT_FALSE(hero.running);
    // One run covers 28.4 points: 140 + 28.4 = 168.4.
    EXPECT_NEAR(hero.position().y, 168.4, 0.01);

    // Soldiers in a battle spend this draw on their skill.
    step(&Arena::enemyUpdate, {{25, 50}});
    play(1.85);
    EXPECT_EQ(hero.walking, by(true, false, true));
    play(0.1);
    EXPECT_FALSE(hero.walking);
}

TEST_P(Moves, FarMonstersGoUnnoticedInABattle) {
    arena->monster(0, {280, 160}, 2);
    Enemy& hero = arena->hero(0, {40, 330}, 2);
    hero.movetype = MoveType::Charge;
    // Hero and monster are about 294 points apart (240 across, 170 down). In castle and hunt he
    // runs down towards it, 330 - 28.4 = 301.6; in battle he runs up to 358.4.
    step(&Arena::enemyUpdate, {{0, 50}});
    play(1.7);
    EXPECT_NEAR(hero.position().y, by(301.6, 358.4, 301.6), 0.01);

    // With nothing to chase, hunters still turn back under the ceiling.
    arena->monsters.clear();
    // Back to the same height, so the results compare directly: 28.4 up in castle and battle, 66
    // down in the hunt.
    hero.setPosition({160, 330});
    step(&Arena::enemyUpdate, {{0, 50}});
    play(1.7);
    EXPECT_NEAR(hero.position().y, by(358.4, 358.4, 264.0), 0.01);
}

TEST_P(Moves, HeroesClimbAndLeave) {
    Enemy& hero = arena->hero(0, {160, 374});
    // Set by hand to show that being busy does not hold a hero back from the stairs, and that
    // climbing clears the flag.
    hero.busy = true;
    step(&Arena::enemyUpdate);
    EXPECT_EQ(hero.floorNo, 1);

    // The stairs begin just above 374: at exactly 374 he stayed, and 0.1 more is enough.
    hero.setPosition({160, 374.1});
    hero.hp = 0;
    step(&Arena::enemyUpdate);
    hero.hp = 1;
    hero.surprised = true;
    step(&Arena::enemyUpdate);
    EXPECT_EQ(hero.floorNo, 1) << "the dying and the surprised stay";

    hero.surprised = false;
    step(&Arena::enemyUpdate, {{1, 3}});
    EXPECT_EQ(hero.parent(), arena->floors.node(2));
    EXPECT_FALSE(hero.busy);
    play(2.1);
    EXPECT_NEAR(hero.position().x, 80, 0.01);
    EXPECT_FALSE(hero.walking);

    // From the upper floor there is nowhere higher to go, so the same climb takes him out of the
    // arena.
    hero.setPosition({160, 380});
    step(&Arena::enemyUpdate);
    EXPECT_THAT(arena->events, ElementsAre("hero left"));
    EXPECT_THAT(arena->enemies, IsEmpty());
    // He has already left the enemies list, so this read needs something else to be keeping him
    // alive.
    EXPECT_EQ(hero.parent(), nullptr);
}

class Throne : public Fight {};
INSTANTIATE_TEST_SUITE_P(Combat, Throne, testing::Values(kCastle), variantName);

TEST_P(Throne, TheKingPanicsAndIsReached) {
    arena->hero(0, {160, 360}, 1);
    // Only heroes on the king's own floor alarm him: the one at 360 on floor 1 does not, and on
    // floor 2 the alarm starts at 274, not 273.
    Enemy& hero = arena->hero(0, {160, 273}, 2);
    step(&Arena::kingSearchEnemy);
    EXPECT_FALSE(arena->king->panic);
    hero.setPosition({160, 274});
    step(&Arena::kingSearchEnemy);
    EXPECT_TRUE(arena->king->panic);

    hero.setPosition({160, 355});
    step(&Arena::kingSearchEnemy);
    // The repeated search must not reach him twice; the event list below allows one "king
    // reached".
    step(&Arena::kingSearchEnemy);
    EXPECT_TRUE(hero.busy && arena->king->dead && !arena->king->panic);
    // His death comes even if the hero's floor is rebuilt meanwhile.
    hero.removeFromParent();
    play(2.1);
    EXPECT_THAT(arena->events, ElementsAre("king reached", "king dead"));
}

TEST_P(Throne, TheKingSpeaksForThreeSeconds) {
    arena->floors.moveFloor(true);
    arena->kingSays({}, TweetType::Normal);
    // The empty list just before must neither show a line nor block this one. The text appears
    // with a delay and is gone between 3.9 and 4.1 seconds after the call.
    arena->kingSays({"哈哈"}, TweetType::Normal);
    EXPECT_FALSE(showsText("哈哈"));
    wait(3.9);
    EXPECT_TRUE(showsText("哈哈"));
    wait(0.2);
    EXPECT_FALSE(showsText("哈哈"));
}

TEST_P(Throne, FloorsScrollRoundAndIgnoreHaste) {
    FloorStack& floors = arena->floors;
    floors.makeFloorTab();
    press("floorselect_button2.png");
    // Follows straight on the first press, while the floors are still moving, and must not disturb
    // the scroll to floor 2.
    press("floorselect_button2.png");
    wait(0.5);
    EXPECT_EQ(floors.shownFloor(), 2);
    EXPECT_NEAR(floors.node(2)->position().y, 0, 0.01);

    // A swipe has to cover more than 30 points: 30 leaves floor 2 in place, 31 the other way
    // brings floor 1. The list takes its type from the first entry, so the second can be bare
    // braces.
    for (const auto& [rise, shown] : {std::pair{30, 2}, {-31, 1}}) {
        ASSERT_TRUE(floors.beginSwipe({286, 438}));
        floors.continueSwipe({286, 438 + rise});
        floors.endSwipe();
        EXPECT_EQ(floors.shownFloor(), shown);
    }
    // A floor that is built in mid-scroll ends up in line too.
    floors.build(1);
    wait(0.7);
    EXPECT_FALSE(floors.floorMoving());
    EXPECT_NEAR(floors.node(2)->position().y - floors.node(1)->position().y, 568, 0.01);
}

}  // namespace
}  // namespace vexhold::test
