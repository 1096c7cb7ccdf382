/*
 * Checks the castle's rules as plain calculations: when waves come, how large they are and whom
 * they bring, how long a hurt monster rests, how gains and losses move a level, and how a battle
 * runs unwatched. The rule tests put tables of cases through one function, with values on both
 * sides of a limit next to each other. Where chance matters, a Dice or draw::Override object must
 * exist before the call and live until it returns. The Offline fixture prepares one battle, which
 * its tests fill with monsters and traps, fight, and then read back.
 */
#include <gmock/gmock.h>

#include "castle/OfflineBattle.h"
#include "castle/Reserve.h"
#include "castle/Standing.h"
#include "castle/Waves.h"
#include "castle/combat/UnitCodes.h"
#include "support/Dice.h"

namespace vexhold {
namespace {

using test::Dice;

// Neighbouring rows bracket the steps: 9 and 10, 39 and 40, 89 and 90, and 100 and 101, where the
// interval returns to 16 s. Exact comparison works because 6.5 and small whole numbers have exact
// float forms.
TEST(Waves, ComeSoonerWithNotorietyRumoursAndLures) {
    const struct {
        int level;
        bool hurried;
        int lures;
        float seconds;
    } cases[] = {{9, false, 0, 16},   {10, false, 0, 15},  {39, false, 0, 15}, {40, false, 0, 14},
                 {70, false, 0, 13},  {89, false, 0, 13},  {90, false, 0, 12}, {100, false, 0, 12},
                 {101, false, 0, 16}, {10, true, 1, 6.5f}, {90, true, 3, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(waves::arrivalInterval(c.level, c.hurried, c.lures), c.seconds) << "level " << c.level;
    }
}

// At level 19 the draw decides, 0 giving one hero and 1 giving two. At 20 and 39 the size is 2
// whichever of the two draws is scripted, yet a draw is still part of the script.
TEST(Waves, GrowWithNotorietyAndAlwaysUseOneDraw) {
    const struct {
        int level;
        Dice::Roll draw;
        int size;
    } cases[] = {{19, {0, 2}, 1}, {19, {1, 2}, 2}, {20, {0, 2}, 2}, {39, {1, 2}, 2},
                 {40, {1, 3}, 2}, {59, {2, 3}, 3}, {60, {0, 3}, 3}};
    for (const auto& c : cases) {
        const Dice dice({c.draw});
        EXPECT_EQ(waves::size(c.level), c.size) << "level " << c.level;
    }
}

// With the charm, level 7 becomes 100 in the result. The same draw can also mean different things:
// 5 gives RegularOrSpecial under the charm, but GoodOrExtra once the kidnap rumour is added.
TEST(Waves, AreChosenByLuckBoostRumourAndStory) {
    using enum HeroFilter;
    const struct {
        waves::Omens omens;
        int draw;
        waves::Candidates expected;
    } cases[] = {
        {{.level = 7}, 0, {7, Regular}},
        {{.level = 7}, 1, {7, RegularOrExtra}},
        {{.level = 7, .superHeroes = true}, 5, {7, RegularOrExtra}},
        {{.level = 7, .superHeroes = true, .kidnapRumour = true}, 1, {7, RegularGoodOrExtra}},
        {{.level = 7, .charm = true}, 5, {100, RegularOrSpecial}},
        {{.level = 7, .charm = true}, 1, {100, Any}},
        {{.level = 7, .charm = true, .kidnapRumour = true}, 5, {100, GoodOrExtra}},
    };
    // The loop variable has to be a reference: &c - cases gives the row's index only while c is
    // the array element itself, not a copy.
    for (const auto& c : cases) {
        const Dice dice({{c.draw, 10}});
        EXPECT_EQ(waves::choose(c.omens), c.expected) << "case " << &c - cases;
    }
}

TEST(Reserve, AHurtMonsterRestsByItsRarityAndItsWounds) {
    EXPECT_EQ(reserve::restMinutes(Special::None, 2, 50, 100), 60);
    // Only the special differs from the call above, and it alone brings 60 minutes down to 5.
    EXPECT_EQ(reserve::restMinutes(Special::QuickRevival, 2, 50, 100), 5);
}

/// Every level takes 100 more, and level 70 has no row.
Standing standing(bool charm, int level, int progress) {
    return {charm, level, progress,
            [](int n) { return n == 0 || n == 70 ? std::nullopt : std::optional(100 * n); }};
}

// The cap stops one short of the level after next. From level 50 at 5000, level 52 starts at 5200,
// so at most 199 is paid. One step below the top, 99 or charm 9, the gain ends exactly on the last
// threshold: 10000 - 9950 = 50. At the top, or where the level after next has no row (68), nothing
// is cut. Progress already beyond the cap earns 0.
TEST(Standing, AGainIsWorthOneLevelAtMost) {
    const struct {
        bool charm;
        int level, progress, gain, paid;
    } cases[] = {
        {false, 50, 5000, 199, 199},     {false, 50, 5000, 200, 199},  {false, 98, 9800, 900, 199},
        {false, 99, 9950, 900, 50},      {false, 100, 9999, 900, 900}, {true, 8, 800, 900, 199},
        {true, 9, 900, 900, 100},        {true, 10, 1000, 900, 900},   {false, 50, 9000, 10, 0},
        {false, 99, 20000, 10, 0},       {false, 68, 6800, 900, 900},  {false, 50, 5000, -5, 0},
        {false, 50, 5000, INT_MAX, 199},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(standing(c.charm, c.level, c.progress).cappedGain(c.gain), c.paid) << "case " << &c - cases;
    }
}

// The limit lies between 9'999'999, which is still capped to 199, and 10'000'000, which pays 0. It
// also holds at level 100, where cappedGain would let the amount through.
TEST(Standing, ARewardTooLargeToBeTruePaysNothingWhateverALevelWouldTake) {
    const struct {
        int level, progress, reward, paid;
    } cases[] = {
        {50, 5000, 150, 150},       {50, 5000, 9'999'999, 199}, {50, 5000, 10'000'000, 0},
        {100, 9999, 10'000'000, 0}, {50, 5000, INT_MAX, 0},     {50, 5000, -5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(standing(false, c.level, c.progress).settledGain(c.reward), c.paid) << c.reward;
    }
}

// A loss may land exactly on the level's threshold: 5040 - 40 = 5000. One that would pass it is
// cut to leave one point above, so -41 becomes -39 and progress stays at 5001. Level 0 has no row
// and counts from 0, hence 30 - 29 = 1. Progress at or below the threshold loses nothing.
TEST(Standing, ALossNeverCostsALevelNorBecomesAGain) {
    const struct {
        bool charm;
        int level, progress, loss, paid;
    } cases[] = {
        {false, 50, 5040, -40, -40}, {false, 50, 5040, -41, -39}, {true, 0, 30, INT_MIN, -29},
        {false, 50, 5001, -1, -1},   {false, 50, 5000, -1, 0},    {false, 50, 5000, INT_MIN, 0},
        {false, 50, 4990, -5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(standing(c.charm, c.level, c.progress).cappedLoss(c.loss), c.paid) << "case " << &c - cases;
    }
}

// Level 4 looks at the row of level 5, which is 500. Charm level 10 is not due although the lookup
// has a row for 11, so the top of the ladder decides there.
TEST(Standing, ALevelIsDueAtItsThresholdUnlessItHasNoRow) {
    EXPECT_FALSE(standing(false, 4, 499).levelIsDue());
    EXPECT_TRUE(standing(false, 4, 500).levelIsDue());
    EXPECT_FALSE(standing(false, 69, 99999).levelIsDue());
    EXPECT_FALSE(standing(true, 10, 99999).levelIsDue());
}

class Offline : public testing::Test {
protected:
    // A hero uses three draws in the scripts below: an opening one, one for duel or trap, and one
    // that picks the monster or trap. A suitable trap adds a fourth, out of 100. kFirst and
    // kNoDuel hold equal values but stand at different places in that order.
    static constexpr Dice::Roll kFirst{0, 2};
    static constexpr Dice::Roll kDuel{1, 2};
    static constexpr Dice::Roll kNoDuel{0, 2};

    Offline() {
        EnemyKind hero;
        hero.enemyno = 5;
        hero.hp = 40;
        hero.attack = 12;
        hero.guard = 2;
        hero.type = Attribute::Melee;
        hero.exp = 7;
        hero.point = 30;
        battle.candidates = {hero};
        battle.isKnown = [](int) { return true; };
    }

    /// Deals 9 a blow and takes 8.
    void addMonster(int storedHp) {
        // The stored hit points belong to this monster's row, while the full 50 belong to its
        // kind; a stored 0 makes the battle use the latter.
        OfflineBattle::Defender& monster = battle.monsters.emplace_back();
        monster.row.hp = storedHp;
        monster.kind.hp = 50;
        monster.kind.attack = 11;
        monster.kind.guard = 4;
    }

    void addTrap(int trapno, int hold) {
        TrapKind& trap = battle.traps.emplace_back();
        trap.trapno = trapno;
        trap.hold = hold;
    }

    OfflineBattle battle;
};

// The exchanges are not rounded first: 40 / 4.5 is about 8.9, times 4 is about 35.6, which rounds
// to 36.
TEST_F(Offline, AMonsterStoredWithoutHitPointsFightsAtFullStrength) {
    addMonster(0);
    addTrap(TrapNo::Chest, 50);
    const Dice dice({kFirst, kDuel, kFirst});
    battle.fight(1);
    // The hero lasts 40 / 4.5 exchanges, at 4 hit points each.
    EXPECT_EQ(battle.monsters.at(0).row.hp, 50 - 36);
    EXPECT_EQ(std::tie(battle.beaten, battle.exp, battle.gold), std::tuple(1, 7, 30));
}

// The fallen monster leaves the list, so index 0 is the survivor and the second hero's kFirst
// picks it. That hero starts with 40 - 20 = 20 hit points, and about 4.4 exchanges at 4 cost the
// survivor 18.
TEST_F(Offline, AFallenMonsterWeakensTheNextHero) {
    addMonster(20);
    addMonster(20);
    const Dice dice({kFirst, kDuel, kFirst, kFirst, kDuel, kFirst});
    battle.fight(2);
    // The first lasts 5 exchanges and leaves 4 x 5 damage; the second then needs 20 / 4.5 of them.
    EXPECT_EQ(battle.fallen.size(), 1u);
    EXPECT_EQ(battle.monsters.at(0).row.hp, 20 - 18);
    EXPECT_EQ(battle.beaten, 1);
}

// A hold of 99 is limited so that a roll of 80 still catches and 81 misses. The capture pays the
// hero's 30 gold but no experience and no victory, and the missed bait is gone while the unsuited
// one stays.
TEST_F(Offline, ATrapCatchesUpToItsLimitedChanceAndDropsOutOnAMiss) {
    addMonster(0);
    addTrap(TrapNo::RangedBait, 99);
    addTrap(TrapNo::MeleeBait, 99);
    const Dice dice({kFirst,
                     kNoDuel,
                     kFirst,  // the wrong bait does not even roll
                     kFirst,
                     kNoDuel,
                     {1, 2},
                     {80, 100},  // a catch
                     kFirst,
                     kNoDuel,
                     {1, 2},
                     {81, 100}});
    battle.fight(3);
    EXPECT_EQ(battle.captured.size(), 1u);
    EXPECT_EQ(std::tie(battle.beaten, battle.exp, battle.gold), std::tuple(0, 0, 30));
    ASSERT_EQ(battle.traps.size(), 1u);
    EXPECT_EQ(battle.traps[0].trapno, TrapNo::RangedBait);
}

TEST_F(Offline, EndsAtTheTwentiethCaptureAndCatchesNoStranger) {
    addTrap(TrapNo::Chest, 50);
    const draw::Override lucky([] { return 0.f; });
    // Copied before either fight, because fight changes the battle it is called on and both runs
    // need the same unused trap.
    OfflineBattle strangers = battle;
    strangers.isKnown = [](int) { return false; };
    strangers.fight(50);
    EXPECT_EQ(strangers.gold, 0);
    battle.fight(50);
    EXPECT_EQ(battle.captured.size(), 20u);
}

// With the draw at its lowest, a chest holds all three heroes for 3 x 30 gold, while poison and
// bomb capture none and so pay nothing.
TEST_F(Offline, OnlyATrapThatCapturesWhileWatchedCapturesUnwatched) {
    const struct {
        int trapno, special;
        std::size_t captured;
    } cases[] = {
        {TrapNo::Chest, 0, 3},
        {TrapNo::Poison, TrapSpecial::Poison, 0},
        {TrapNo::Bomb, TrapSpecial::Bomb, 0},
    };
    for (const auto& c : cases) {
        // A fresh copy for each row keeps captures and gold from adding up across rows.
        OfflineBattle trial = battle;
        trial.traps = {{.trapno = c.trapno, .hold = 85, .special = c.special}};
        const draw::Override lucky([] { return 0.f; });
        trial.fight(3);
        EXPECT_EQ(trial.captured.size(), c.captured) << c.trapno;
        EXPECT_EQ(trial.gold, 30 * static_cast<int>(c.captured)) << c.trapno;
        EXPECT_EQ(trial.traps.size(), 1u) << "a hit breaks nothing";
    }
}

// The first fight has a hero but nobody to meet him; the second has a monster but no hero. Neither
// may ask the empty script for a draw.
TEST_F(Offline, DrawsNothingWithoutDefendersOrWithoutHeroes) {
    const Dice none;
    battle.fight(10);
    addMonster(0);
    battle.candidates.clear();
    battle.fight(10);
    EXPECT_EQ(battle.gold, 0);
}

}  // namespace
}  // namespace vexhold
