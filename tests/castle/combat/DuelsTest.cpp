/*
 * Plays duels and traps in a small arena, under the rules of each screen that has them. A test
 * places units, calls a search to start an encounter, then lets time pass with the exact draws
 * that its end should make. Results are read from the units and from the falls, events and saves
 * that the arena's hooks write down. The times matter, as many checks fall just before or just
 * after a scheduled step.
 */
#include "castle/combat/Arena.h"

namespace vexhold::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An odd draw is the monster's blow and an even one the hero's.
constexpr Dice::Roll kMonsterHits{1, 10};
constexpr Dice::Roll kHeroHits{0, 10};

class Duels : public Fight {
protected:
    /// A duel that the first blow decides.
    void quickDuel(Monsters& monster, Enemy& hero, bool monsterWins, Dice::Rolls afterwards = {}) {
        (monsterWins ? hero.hp : monster.hp) = 1;
        // The deciding blow is drawn before any knack of the winner or loser, so it has to head
        // the list.
        afterwards.push_front(monsterWins ? kMonsterHits : kHeroHits);
        step(&Arena::monsSearchEnemy);
        // The blows are drawn between 2.75 and 2.85 seconds after the search, so this stops just
        // after the outcome.
        play(2.85, afterwards);
    }
};
INSTANTIATE_TEST_SUITE_P(Combat, Duels, kEveryVariant, variantName);

TEST_P(Duels, FeetThatTouchStartOne) {
    Monsters& monster = arena->monster();
    monster.attribute = Attribute::Ranged;
    // At 31 apart this hero is just out of touch, and the next one stands on another floor; the
    // one at 30 is the only match.
    arena->hero(0, {131, 200});
    arena->hero(0, {100, 200}, 2);
    Enemy& hero = arena->hero(0, {130, 220});
    hero.type = Attribute::Melee;
    hero.hp = 11;
    monster.held = true;
    step(&Arena::monsSearchEnemy);
    EXPECT_FALSE(hero.busy);

    monster.held = false;
    step(&Arena::monsSearchEnemy);
    play(2.75);
    EXPECT_TRUE(monster.busy && hero.busy && showsPicture("sound10.png"));
    play(0.1, {kMonsterHits, kHeroHits, kMonsterHits});
    // The monster's blow is 20 * 0.7 - 4 = 10 in the castle and 20 * 0.5 - 4 = 6 elsewhere, struck
    // twice from 11. The hero's single blow is 20 * 1.5 - 4 = 26.
    EXPECT_EQ(hero.hp, by(-9, -1, -1));
    EXPECT_EQ(monster.hp, 74);
    EXPECT_FALSE(monster.busy);
    EXPECT_THAT(arena->falls, ElementsAre(HeroFall::Duel));

    play(2.7);
    EXPECT_EQ(hero.parent() != nullptr, by(false, true, false));
    play(1);
    EXPECT_THAT(arena->events, ElementsAre("victory", "hero deleted"));
}

TEST_P(Duels, OutOfSightTheLoserGoesAtOnceWhateverItsTag) {
    arena->floors.moveFloor(true);
    const Trap& trap = arena->trap(1, {250, 300});
    // Gives the hero the same tag as the trap. Removing the loser by tag could then take the trap
    // away, which the last check rules out.
    arena->nextRow = 1001;
    Enemy& hero = arena->hero();
    ASSERT_EQ(hero.tag(), trap.tag());
    quickDuel(arena->monster(), hero, true);
    EXPECT_THAT(arena->events, ElementsAre("hero deleted", "victory"));
    EXPECT_NE(trap.parent(), nullptr);
}

TEST_P(Duels, WhoeverIsLeftAloneIsFreed) {
    Monsters& monster = arena->monster(0, {100, 360});
    Enemy& climber = arena->hero(0, {100, 375});
    step(&Arena::monsSearchEnemy);
    step(&Arena::enemyUpdate, {{0, 3}});
    // The climber has left the floor before the duel is due. Its end must free the monster but
    // leave this flag alone, since another fight may own it.
    climber.busy = true;
    play(2.9);
    EXPECT_FALSE(monster.busy);
    EXPECT_TRUE(climber.busy) << "it is some other fight's by now";

    Enemy& hero = arena->hero(0, monster.position());
    step(&Arena::monsSearchEnemy);
    arena->monsters.clear();
    play(2.9);
    EXPECT_FALSE(hero.busy);
    EXPECT_THAT(arena->events, IsEmpty());
}

TEST_P(Duels, TwoInLovePartAndStayApart) {
    Monsters& monster = arena->monster(Special::Temptation);
    Enemy& hero = arena->hero(AttackType::Temptation);
    monster.tempted = hero.tempted = true;
    step(&Arena::monsSearchEnemy);
    play(2.9);
    step(&Arena::monsSearchEnemy);
    EXPECT_FALSE(monster.busy || hero.busy);

    hero.tempted = false;
    hero.hp = monster.hp = 1;
    step(&Arena::monsSearchEnemy);
    // The monster is still tempted, so its blow lands without harm and the hero keeps 1 hit point.
    // The hero no longer is, and its blow kills.
    play(2.9, {kMonsterHits, kHeroHits});
    EXPECT_EQ(hero.hp, 1);
    EXPECT_THAT(arena->events, ElementsAre("monster fell"));
}

TEST_P(Duels, AFirstStrikeFellsAllButAParryingHero) {
    Monsters& monster = arena->monster(Special::FirstStrike);
    Enemy& fencer = arena->hero(AttackType::Parry);
    // A draw of 3 lets the first strike succeed and 4 does not. Against a parrying hero success
    // only throws it back to a y of 140.
    step(&Arena::monsSearchEnemy, {{3, 10}});
    play(0.7);
    EXPECT_FALSE(monster.busy || fencer.busy || fencer.surprised);
    EXPECT_NEAR(fencer.position().y, 140, 0.01);

    arena->hero();
    // The hero falls within 0.25 seconds, long before an ordinary duel would be decided, and no
    // blow is drawn.
    step(&Arena::monsSearchEnemy, {{3, 10}});
    play(0.25);
    EXPECT_THAT(arena->falls, ElementsAre(HeroFall::Duel));

    const Enemy& lucky = arena->hero();
    step(&Arena::monsSearchEnemy, {{4, 10}});
    EXPECT_FALSE(lucky.surprised);
}

TEST_P(Duels, KnacksShowAtTheEnd) {
    const struct {
        int special;
        bool monsterWins;
        int roll;
        std::vector<HeroFall> falls;
        // The rolls come in pairs on either side of each limit: 5 and 6 for taking along and
        // converting, 7 and 8 for draining. A beaten monster ends at 1 - 16 = -15.
        int hp;
    } cases[]{{Special::TakeAlong, false, 5, {HeroFall::TakenAlong}, -15},
              {Special::TakeAlong, false, 6, {}, -15},
              {Special::Convert, true, 5, {HeroFall::Converted}, 50},
              {Special::Convert, true, 6, {HeroFall::Duel}, 50},
              {Special::LifeDrain, true, 7, {HeroFall::Duel}, 66},
              {Special::LifeDrain, true, 8, {HeroFall::Duel}, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.special << " rolling " << c.roll);
        newArena();
        Monsters& monster = arena->monster(c.special);
        monster.hp = 50;
        quickDuel(monster, arena->hero(), c.monsterWins, {{c.roll, 10}});
        play(2.1);
        EXPECT_EQ(arena->falls, c.falls);
        EXPECT_EQ(monster.hp, c.hp);
        // A fallen monster stays busy, so no search can pick it for another duel.
        EXPECT_EQ(monster.busy, !c.monsterWins);
    }
}

TEST_P(Duels, AQuakeHurtsThoseNearby) {
    Monsters& monster = arena->monster(Special::Quake);
    Enemy& victim = arena->hero();
    Enemy& weak = arena->hero(0, {170, 200});
    weak.hp = 16;
    const Enemy& fencer = arena->hero(AttackType::Parry, {170, 200});
    // The quake reaches 70 but not 76 from the monster. The parrying hero is in range and is held
    // for a while, but takes no damage.
    const Enemy& far = arena->hero(0, {176, 200});
    quickDuel(monster, victim, true);
    EXPECT_TRUE(fencer.busy && !far.busy && !monster.busy);
    play(1.1);
    EXPECT_THAT(arena->falls, ElementsAre(HeroFall::Duel, HeroFall::Blast));
    EXPECT_EQ(fencer.hp, 100);
    EXPECT_FALSE(fencer.busy);
    EXPECT_NEAR(arena->floors.node(1)->position().x, 0, 0.01);
}

TEST_P(Duels, BlastsThrowHeroesToTheBottom) {
    Enemy& victim = arena->hero();
    Enemy& bystander = arena->hero(0, {180, 200});
    quickDuel(arena->monster(Special::Blast), victim, true, {{1, 10}});
    play(2.9);
    // The blast moves a bystander 80 away without hurting it.
    EXPECT_NEAR((bystander.position() - engine::Point{240, 140}).length(), 0, 0.01);
    EXPECT_EQ(bystander.hp, 100);

    newArena();
    Enemy& winner = arena->hero();
    quickDuel(arena->monster(Special::SelfDestruct), winner, false,
              by<Dice::Rolls>({{0, 10}}, {{0, 10}}, {}));
    play(2.9);
    EXPECT_EQ(winner.hp, by(60, 60, 100));
    EXPECT_FALSE(winner.busy);
}

TEST_P(Duels, ClearingTheHeroesEndsTheirFights) {
    const Monsters& monster = arena->monster();
    arena->hero();
    const Trap& trap = arena->trap(1, {250, 300});
    arena->hero(0, trap.position());
    step(&Arena::monsSearchEnemy);
    step(&Arena::trapSearchEnemy);
    arena->clearHeroes();
    EXPECT_FALSE(monster.busy || trap.busy || showsPicture("battle1.png"));
    // Long enough for both encounters to have ended. With no draws allowed and no events expected,
    // their pending steps must have been cancelled.
    play(3);
    EXPECT_THAT(arena->events, IsEmpty());
}

class Traps : public Fight {
protected:
    void spring(int roll) {
        step(&Arena::trapSearchEnemy);
        // The catch is drawn within 1.05 seconds of the search.
        play(1.05, {{roll, 100}});
    }
    // The catch chance for the hold of 60 that the arena gives its traps. The third value is never
    // used, as this suite leaves out the hunt.
    static int chance() { return by(60, 40, 0); }
};
INSTANTIATE_TEST_SUITE_P(Combat, Traps, testing::Values(kCastle, kBattle), variantName);

TEST_P(Traps, CatchUntilTheyMiss) {
    const Trap& trap = arena->trap(TrapNo::ElectricPlate);
    arena->hero();
    arena->hero();
    const Enemy& third = arena->hero();
    // A roll equal to the chance still catches, and one more misses. A forgiven miss, here 99,
    // counts as a catch and keeps the trap.
    spring(chance());
    arena->forgiving = true;
    spring(99);
    EXPECT_THAT(arena->falls, ElementsAre(HeroFall::Trapped, HeroFall::Trapped));

    arena->forgiving = false;
    spring(chance() + 1);
    EXPECT_FALSE(third.busy);
    EXPECT_THAT(arena->traps, IsEmpty());
    play(3);
    EXPECT_THAT(arena->events, ElementsAre("trap lost", "hero deleted", "hero deleted"));
    EXPECT_EQ(trap.parent(), nullptr);
}

TEST_P(Traps, PoisonOnceEvenTheImmune) {
    const Trap& trap = arena->trap(TrapNo::Poison);
    Enemy& hero = arena->hero(AttackType::Immune);
    hero.enemySetStatusUp(true);
    spring(0);
    // Poison also ends the raised status set above, and the speed of 3 is slower than the usual 2.
    EXPECT_EQ((std::array{hero.attack, hero.guard, hero.speed}), (std::array{5, 2, 3}));
    EXPECT_TRUE(hero.poisoned && !hero.statusUp);
    EXPECT_THAT(arena->heroSaves, ElementsAre(EnemyStatus::Poisoned));
    EXPECT_THAT(arena->events, ElementsAre("poisoned"));
    EXPECT_EQ(timesHeard(by("poison.mp3", "ban1.mp3", "")), 1);
    // A hero already poisoned is passed over, so nothing is saved or played twice.
    step(&Arena::trapSearchEnemy);
    EXPECT_FALSE(trap.busy || hero.busy);
}

TEST_P(Traps, ABombGoesOffFourSecondsLater) {
    arena->trap(TrapNo::Bomb);
    const Enemy& hero = arena->hero();
    arena->hero(0, {245, 300}).hp = 35;
    // Plain distance does not decide who is hit: this hero is 95 from the trap and spared, while
    // the one at (245, 300) is farther away and falls.
    const Enemy& far = arena->hero(0, {5, 200});
    spring(0);
    play(3.9);
    EXPECT_FALSE(hero.busy);
    // One draw for each hero hit. Both lose 35, which leaves the first with 65 and brings the
    // second to exactly 0, enough to fall.
    play(0.1, {{1, 10}, {2, 10}});
    // The survivor stays busy while it is thrown down and lands within the next 0.15 seconds,
    // earlier and lower in a battle than in the castle.
    play(by(2.7, 2.3, 0.0));
    EXPECT_TRUE(hero.busy);
    play(0.15);
    EXPECT_NEAR(hero.position().y, by(140, 120, 0), 0.01);
    EXPECT_EQ(hero.hp, 65);
    EXPECT_EQ(far.hp, 100);
    EXPECT_THAT(arena->falls, ElementsAre(HeroFall::Bomb));
    EXPECT_THAT(arena->events, ElementsAre("trap lost"));
}

}  // namespace
}  // namespace vexhold::test
