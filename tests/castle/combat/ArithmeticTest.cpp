/*
 * Checks the combat formulas and the heroes' path choices as plain functions, without a scene.
 * Tables of inputs and expected results run under the castle, battle and hunt rules, which differ
 * in a few factors and limits. Where chance is involved, a Dice object supplies the draws in
 * order, so a case fixes both the outcome and how many draws are made and from what range.
 */
#include "castle/combat/Arithmetic.h"

#include "castle/combat/Paths.h"
#include "castle/combat/Spoils.h"
#include "castle/combat/UnitCodes.h"
#include "support/Dice.h"

namespace vexhold::combat {
namespace {

using engine::Point;
using test::Dice;
using enum Attribute;

constexpr FloorPlan kTall{true};
constexpr FloorPlan kShort{false};

TEST(CombatArithmetic, AttributesBeatEachOtherInARing) {
    // The three rules differ only in the penalty for the weaker side. Among attributes 1 to 3, 1
    // beats 3, 3 beats 2 and 2 beats 1, each by 1.5.
    for (const auto& [rules, weak] : {std::pair{kCastleRules, 0.7}, {kBattleRules, 0.5}, {kHuntRules, 0.5}}) {
        // By the striker's attribute, then the target's, both from None to Evil.
        const double byMonster[6][6]{{1, 1, 1, 1, 1, 1},      {1, 1, weak, 1.5, 1, 1},
                                     {1, 1.5, 1, weak, 1, 1}, {1, weak, 1.5, 1, 1, 1},
                                     {1, 1, 1, 1, 1, 1},      {1, 1, 1, 1, 2, 1}};
        // The two tables part in the last rows: a monster of attribute 5 doubles its blow against
        // 4, while a hero of attribute 4 gets 1.3 against 1 to 3 and is weak against 5.
        const double byHero[6][6]{{1, 1, 1, 1, 1, 1},          {1, 1, weak, 1.5, 1, 1},
                                  {1, 1.5, 1, weak, 1, 1},     {1, weak, 1.5, 1, 1, 1},
                                  {1, 1.3, 1.3, 1.3, 1, weak}, {1, 1, 1, 1, 1, 1}};
        for (int a = 0; a < 6; ++a) {
            for (int b = 0; b < 6; ++b) {
                EXPECT_EQ(monsweakDamege(rules, Attribute(a), Attribute(b)), byMonster[a][b]) << a << b;
                EXPECT_EQ(enemyweakDamege(rules, Attribute(a), Attribute(b)), byHero[a][b]) << a << b;
            }
        }
    }
}

TEST(CombatArithmetic, HitsRoundUpAndAlwaysHurt) {
    EXPECT_EQ(duelBlow(10, 1.5, 5), 10);
    EXPECT_EQ(duelBlow(10, 1.5, 20), 1);
    // 11 * 0.5 - 2 is 3.5, which rounds up to 4. The guard comes off after the factor, and a blow
    // that it would swallow still costs 1.
    EXPECT_EQ(duelBlow(11, 0.5, 2), 4);
    // Skills count only half the guard: 15 - 3.5 is 11.5, so 12.
    EXPECT_EQ(skillHit(10, 1.5, 7), 12);
    EXPECT_EQ(skillHit(10, 1.5, 40), 1);
    EXPECT_EQ(quakeHit(11, 1.5), 14);
    // Halving rounds down, unlike the hits, but leaves at least 1.
    for (const auto& [hp, left] : {std::pair{1, 1}, {2, 1}, {3, 1}, {4, 2}, {7, 3}})
        EXPECT_EQ(halved(hp), left);
    EXPECT_EQ(healed(95, 101, 0.08), 101);
    // 8 percent of 101 is 8.08, rounded up to 9, hence 19. From 95 the same 9 would pass the
    // maximum, so the result stops at 101.
    EXPECT_EQ(healed(10, 101, 0.08), 19);
    EXPECT_EQ(drained(10, 55), 18);
}

TEST(CombatArithmetic, OddDrawsAreTheMonstersBlows) {
    Duellist monster{.hp = 10, .blow = 4};
    Duellist hero{.hp = 7, .blow = 3};
    // The odd draws 1 and 9 take 4 each from the hero, 7 to -1; the even 8 and 0 take 3 each from
    // the monster, 10 to 4. Hit points may end below zero, and blows stop once one side is down.
    const Dice dice({{1, 10}, {8, 10}, {0, 10}, {9, 10}});
    exchangeBlows(monster, hero);
    EXPECT_EQ(monster.hp, 4);
    EXPECT_EQ(hero.hp, -1);
}

TEST(CombatArithmetic, PersonalitiesChangeAKindsNumbers) {
    const Stats expected[]{{10, 5, 5, 4}, {12, 5, 5, 4}, {10, 5, 6, 4}, {10, 6, 5, 4}, {10, 7, 4, 4},
                           {10, 5, 5, 3}, {15, 8, 5, 4}, {10, 5, 8, 2}, {14, 7, 7, 3}, {10, 5, 7, 0},
                           {10, 5, 5, 4}, {10, 5, 6, 0}, {10, 5, 5, 3}, {10, 5, 5, 4}};
    for (int p = 0; p < std::ssize(expected); ++p) {
        EXPECT_EQ(withPersonality({10, 5, 5, 4}, Personality(p)), expected[p]) << p;
    }
    // A number outside the known personalities leaves the stats as they are.
    EXPECT_EQ(withPersonality({10, 5, 5, 4}, Personality(-7)), expected[0]);
    // A lower speed is quicker. Romantic brings it down to no less than 1, and a speed of 0 stays
    // 0 instead of being raised.
    for (const auto& [speed, quicker] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 1}}) {
        EXPECT_EQ(withPersonality({.speed = speed}, Personality::Romantic).speed, quicker);
    }
}

TEST(CombatArithmetic, CatchChances) {
    const struct {
        int hold;
        bool poisoned;
        int attacktype, castle, battle;
    } cases[]{{10, false, 0, 25, 15},
              {60, false, 0, 60, 40},
              {100, false, 0, 85, 80},
              {100, true, 0, 100, 95},
              {100, true, AttackType::TrapSense, 0, 0}};
    // TrapSense brings the chance to 0 even with full hold and poison.
    for (const auto& c : cases) {
        EXPECT_EQ(catchChance(kCastleRules.trap, c.hold, c.poisoned, c.attacktype), c.castle);
        EXPECT_EQ(catchChance(kBattleRules.trap, c.hold, c.poisoned, c.attacktype), c.battle);
    }
}

TEST(CombatArithmetic, WhoFallsForWhichTrap) {
    // Lists the traps that take such a hero as a string of their numbers, so one comparison covers
    // all nine.
    const auto takers = [](int kind, Attribute type) {
        std::string traps;
        for (int trapno = 1; trapno <= 9; ++trapno) {
            if (trapTakes(trapno, kind, type)) traps += std::to_string(trapno);
        }
        return traps;
    };
    // Traps 4, 5 and 6 each take just one of Ranged, Quick and Melee; the other six take any of
    // these three when the kind is 1.
    EXPECT_EQ(takers(1, Ranged), "1234789");
    EXPECT_EQ(takers(1, Quick), "1235789");
    EXPECT_EQ(takers(1, Melee), "1236789");
    EXPECT_EQ(takers(34, Good), "12389");
    EXPECT_EQ(takers(47, Melee), "189");
    EXPECT_TRUE(trapLures(3, 1, Melee));
    EXPECT_FALSE(trapLures(1, 47, Ranged) || trapLures(2, 47, Quick) || trapLures(3, 47, Melee));
    // Being taken and being lured are separate questions: trap 2 takes this hero but does not draw
    // it near.
    EXPECT_FALSE(trapLures(2, 1, Melee));
}

TEST(CombatArithmetic, WhatAFallenHeroIsWorth) {
    using enum HeroFall;
    const struct {
        HeroFall fall;
        CastleSpoils castle;
        DefenderSpoils defender;
    } cases[]{
        {Duel, {95, 20, 150, true, false}, {100, 60}},     {Skill, {95, 20, 150, true, false}, {100, 60}},
        {Converted, {95, 20, 150, true, true}, {100, 60}}, {Blast, {95, 0, 0, true, false}, {60, 60}},
        {Bomb, {95, 0, 0, true, false}, {60, 0}},          {TakenAlong, {95, 0, 0, false, true}, {60, 0}},
        {Trapped, {95, 0, 0, false, true}, {60, 0}}};
    // Only heroes felled by a duel, a skill or conversion bring the castle the second and third
    // amounts. The defender's points are twice the 30 passed in, and a blast earns them too,
    // though a bomb does not.
    for (const auto& c : cases) {
        EXPECT_EQ(castleSpoils(c.fall, 95, 150, 2), c.castle) << code(c.fall);
        EXPECT_EQ(defenderSpoils(c.fall, 30, 2), c.defender) << code(c.fall);
    }
    // Amounts this large are dropped to zero rather than capped, but the hero still counts as
    // defeated.
    EXPECT_EQ(castleSpoils(Duel, 12'000'000, 10'000'000, 0), CastleSpoils{.defeated = true});
    EXPECT_EQ(defenderSpoils(Trapped, 101, 0).points, 0);
    EXPECT_EQ(defenderSpoils(Duel, 101, 0).points, 202);
    EXPECT_EQ(revivalMinutes(Special::QuickRevival, 4), 5);
    EXPECT_EQ(revivalMinutes(Special::None, 4), 240);
}

TEST(CombatArithmetic, QuickMonstersStandHigh) {
    // Each point uses two draws, first for x and then for y. The first two calls get the same
    // pair, so the 100 between their heights comes from being quick alone; in the last two,
    // raising the second draw from 1 to 3 lifts y by 60.
    const Dice dice({{1, 10}, {5, 10}, {1, 10}, {5, 10}, {9, 10}, {1, 10}, {9, 10}, {3, 10}});
    EXPECT_EQ(standingPoint(kTall, false), Point(240, 160));
    EXPECT_EQ(standingPoint(kTall, true), Point(240, 260));
    EXPECT_EQ(standingPoint(kShort, true), Point(80, 220));
    EXPECT_EQ(standingPoint(kShort, true), Point(80, 280));
}

TEST(CombatArithmetic, AHerosNextStep) {
    using namespace MoveType;
    const auto &castle = kCastleRules.path, &battle = kBattleRules.path, &hunt = kHuntRules.path;
    const struct {
        const char* what;
        const PathRules& rules;
        FloorPlan plan;
        HeroView hero;
        Dice::Rolls rolls;
        Point to;
    } cases[]{
        {"straight at the stairs", castle, kTall, {{160, 140}}, {}, {160, 168.4}},
        {"slanting to the stairs", castle, kShort, {{60, 186}}, {}, {84, 210}},
        {"a level goal is passed by", castle, kShort, {{100, 200}, Charge, Point{200, 200}}, {}, {100, 224}},
        {"down to a monster", castle, kShort, {{100, 248}, Charge, Point{200, 200}}, {}, {150, 224}},
        {"never off the floor", castle, kShort, {{100, 200}, Charge, Point{200, 201}}, {}, {100, 224}},
        {"a bait lures", castle, kShort, {{100, 152}, 1, Point{0, 0}, Point{200, 200}}, {}, {150, 176}},
        {"a monster lures more",
         castle,
         kShort,
         {{100, 152}, Charge, Point{100, 200}, Point{200, 200}},
         {},
         {100, 176}},
        {"dodging", castle, kShort, {{160, 150}, Dodge, Point{}}, {{0, 2}, {12, 30}}, {148, 174}},
        {"nothing to dodge", castle, kShort, {{160, 150}, Dodge}, {}, {160, 174}},
        {"stalking",
         castle,
         kTall,
         {{270, 100}, Stalk, Point{270, 200}},
         {{1, 2}, {29, 30}, {29, 30}},
         {280, 120}},
        {"stalking lower on a raid",
         battle,
         kTall,
         {{270, 90}, Stalk, Point{270, 200}},
         {{1, 2}, {0, 30}, {29, 30}},
         {270, 96}},
        {"meandering off", castle, kShort, {{160, 120}, Meander}, {{1, 2}, {59, 60}}, {219, 120}},
        {"meandering to the wall", castle, kShort, {{60, 86}, Meander}, {{59, 60}}, {40, 86}},
        {"meandering up", castle, kShort, {{260, 186}, Meander}, {{10, 30}, {5, 30}}, {246, 215}},
        {"a bait ends meandering",
         castle,
         kShort,
         {{160, 120}, Meander, {}, Point{160, 200}},
         {},
         {160, 144}},
        {"too high a goal in a battle",
         battle,
         kTall,
         {{160, 320}, Charge, Point{160, 310}},
         {},
         {160, 348.4}},
        {"but not in the castle", castle, kTall, {{160, 320}, Charge, Point{160, 310}}, {}, {160, 291.6}},
        {"every hunter chases", hunt, kShort, {{100, 248}, 1, Point{200, 200}}, {}, {150, 224}},
        {"hunters do not meander",
         hunt,
         kShort,
         {{160, 120}, Meander, Point{160, 200}},
         {{1, 2}, {7, 30}},
         {167, 144}},
    };
    // An ordinary step climbs 24 on a short floor and 28.4 on a tall one. A goal below turns it
    // downwards, and sideways it covers at most half the distance: from (100, 248) towards (200,
    // 200) the hero reaches (150, 224).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The dice live for one case only. An empty list means that the step must be decided
        // without any draw.
        const Dice dice(c.rolls);
        const HeroStep step = heroStep(c.rules, c.plan, c.hero);
        EXPECT_NEAR(step.to.x, c.to.x, 0.01);
        EXPECT_NEAR(step.to.y, c.to.y, 0.01);
        // A step straight up or down does not face left, since only a smaller x does.
        EXPECT_EQ(step.facesLeft, c.to.x < c.hero.position.x);
    }
}

}  // namespace
}  // namespace vexhold::combat
