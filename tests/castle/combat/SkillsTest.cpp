/*
 * Casts the skills of monsters and heroes one at a time with scripted dice and compares the units'
 * hit points, attack and statuses with short strings. Each table row gets a new arena; cast()
 * makes the caster search for targets, the states are read in most cases straight away, and play()
 * then lets the animations finish so that the tests can check that busy flags are released. A last
 * test drops the scripts and lets many units fight at random, then checks that none is left in an
 * unfinished action.
 */
#include "castle/combat/Arena.h"
#include "castle/combat/Effects.h"

namespace vexhold::test {
namespace {

using testing::ElementsAre;

/// Hit points, attack and statuses, as in "82 20 bound".
std::string stateOf(const Unit& unit) {
    // Only heroes carry a poison flag. For a monster the cast gives null and the word is left out.
    // The words come in a fixed order (poisoned, bound, tempted, up), which the expected strings
    // must follow.
    const auto* hero = dynamic_cast<const Enemy*>(&unit);
    return fmt::format("{} {}{}{}{}{}", unit.hp, unit.attack, hero && hero->poisoned ? " poisoned" : "",
                       unit.bound ? " bound" : "", unit.tempted ? " tempted" : "",
                       unit.statusUp ? " up" : "");
}

// A new unit has 100 hit points and an attack of 20. A plain hit costs 18, hence the "82 20" in
// the tables.
constexpr char kUnhurt[] = "100 20";
/// The draw that ends every use of a hero's skill.
constexpr Dice::Roll kNoPull{2, 4};

class Skills : public Fight {
protected:
    // The named Dice object lives until the search returns, so its rolls cover the whole cast and
    // nothing after it.
    void cast(Monsters& caster, Dice::Rolls rolls = {}) {
        const Dice dice(std::move(rolls));
        arena->monsAttackSearch(caster);
    }
    // Rolls passed by the caller replace the default, so they have to end with kNoPull themselves
    // whenever the skill gets as far as that draw.
    void cast(Enemy& caster, Dice::Rolls rolls = {kNoPull}) {
        const Dice dice(std::move(rolls));
        arena->enemyAttackSearch(caster);
    }
};
INSTANTIATE_TEST_SUITE_P(Combat, Skills, kEveryVariant, variantName);

TEST_P(Skills, OfMonstersAgainstTwoHeroes) {
    using namespace Special;
    // Rows for one target show that the first hero takes the hit; the "All" rows show what his
    // guard keeps off him while the second is struck. Poison and bind halve the attack, 20 to 10.
    // WhimAll draws once per hero: 4 burns the first, 5 poisons the second. DeathBolt kills on 3
    // in 10 and merely burns on 4, and against Parry it burns without a draw. Trickster needs one
    // draw in battle and two elsewhere to end in the same bind.
    const struct {
        int special;
        int firstsAttacktype;
        Dice::Rolls rolls;
        const char *first, *second;
    } cases[]{
        {Fire, 0, {}, "82 20", kUnhurt},
        {FireAll, AttackType::Barrier, {}, kUnhurt, "82 20"},
        {Pierce, AttackType::Immune, {}, "82 20", "82 20"},
        {Poison, 0, {}, "100 10 poisoned", kUnhurt},
        {PoisonAll, AttackType::Immune, {}, kUnhurt, "100 10 poisoned"},
        {Temptation, 0, {}, "100 20 tempted", kUnhurt},
        {Temptation, AttackType::Immune, {}, kUnhurt, kUnhurt},
        {Bind, AttackType::Immune, {}, kUnhurt, "100 10 bound"},
        {BindAll, 0, {}, "100 10 bound", "100 10 bound"},
        {WhimAll, 0, {{4, 6}, {5, 6}}, "82 20", "100 10 poisoned"},
        {DeathBolt, 0, {{3, 10}}, "0 20", kUnhurt},
        {DeathBolt, 0, {{4, 10}}, "82 20", kUnhurt},
        {DeathBolt, AttackType::Parry, {}, "82 20", kUnhurt},
        {Trickster, 0, by<Dice::Rolls>({{1, 2}, {0, 2}}, {{0, 2}}, {{1, 2}, {0, 2}}), "100 10 bound",
         kUnhurt},
        {Lure, 0, {}, kUnhurt, kUnhurt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "special " << c.special << " against " << c.firstsAttacktype);
        newArena();
        // Two bystanders mark the limits of the reach: a hero at height 150 is left out while one
        // at 151 is hit, and a hero on another floor is never a target.
        const Enemy& low = arena->hero(0, {100, 150});
        const Enemy& upstairs = arena->hero(0, {100, 200}, 2);
        const Enemy& first = arena->hero(c.firstsAttacktype, {300, 151});
        const Enemy& second = arena->hero();
        cast(arena->monster(c.special), c.rolls);
        EXPECT_EQ(stateOf(first), c.first);
        EXPECT_EQ(stateOf(second), c.second);
        // A unit that is struck turns busy, so an idle flag means that the skill passed it by.
        EXPECT_FALSE(low.busy || upstairs.busy);
        play(2.05);
        EXPECT_FALSE(second.busy);
        // A dead hero stays busy for good, which keeps him out of later turns; a survivor must be
        // free again after 2.05 seconds.
        EXPECT_EQ(first.busy, first.hp == 0);
        EXPECT_EQ(arena->falls.size(), first.hp == 0 ? 1 : 0);
        // The flag and the effect node have to agree, whether the bind took hold or was guarded.
        EXPECT_EQ(first.child(effects::kHeroBind) != nullptr, first.bound);
    }
}

TEST_P(Skills, OnlyTheCastleTracesABindThatAHeroGuards) {
    arena->hero(AttackType::Immune);
    // Begins after the hero is placed, so that his creation adds nothing to the text. A capture
    // must be closed by GetCapturedStdout before another can start.
    testing::internal::CaptureStdout();
    cast(arena->monster(Special::Bind));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), by<std::string>("removChildByTag 602\n", "", ""));
}

TEST_P(Skills, AKnockBackSparesTheSteadyAndStopsAtTheBottom) {
    const Enemy& steady = arena->hero(AttackType::Steady);
    const Enemy& high = arena->hero();
    const Enemy& low = arena->hero(0, {100, 180});
    Monsters& caster = arena->monster(Special::KnockBack);
    caster.tempted = true;
    // A tempted caster pushes nobody, so the same cast is repeated below once the temptation is
    // lifted.
    cast(caster);
    EXPECT_FALSE(high.busy);
    caster.tempted = false;
    cast(caster);
    EXPECT_FALSE(steady.busy);
    play(1);
    EXPECT_EQ(steady.position().y, 200);
    EXPECT_NEAR(high.position().y, 150, 0.01);
    // The push is 50 points, 200 to 150, but stops at 140: the low hero would otherwise land at
    // 180 - 50 = 130.
    EXPECT_NEAR(low.position().y, 140, 0.01);
}

TEST_P(Skills, MonstersHealAndRallyEachOther) {
    Monsters& healer = arena->monster(Special::GreatHeal);
    healer.hp = 10;
    cast(healer);
    play(2.05);
    // The heal gives 16 points, and the healer may be its own patient.
    EXPECT_EQ(healer.hp, 26);
    EXPECT_FALSE(healer.busy) << "its own hop must not cancel the end of the heal";

    Monsters& leader = arena->monster(Special::Rally, {100, 200}, 2);
    // With no hero on the leader's floor the rally does not even draw. Once one is there, 0 in 3
    // fails and 1 in 3 doubles the attack from 20 to 40.
    cast(leader);
    arena->hero(0, {100, 200}, 2);
    cast(leader, {{0, 3}});
    EXPECT_EQ(stateOf(leader), kUnhurt);
    cast(leader, {{1, 3}});
    play(2.05);
    EXPECT_EQ(stateOf(leader), "100 40 up");
    EXPECT_THAT(arena->monsterSaves, ElementsAre(MonsStatus::Keep, MonsStatus::StatusUp));
    EXPECT_EQ(timesHeard("magic-cure5.mp3"), by(2, 2, 1));
}

TEST_P(Skills, OfHeroesAgainstTwoMonsters) {
    using namespace AttackType;
    // An attacktype without a skill of its own, such as 77, acts like Fire. Halve takes 100 to 50
    // even from a reflecting monster, and Bind gets through a Barrier. Snipe kills on a 7 and
    // merely burns on a 6, whether the die has 8 or 10 sides. Petrify kills on 5 in 6 and does
    // nothing on 4.
    const struct {
        int attacktype;
        int firstsSpecial;
        Dice::Rolls rolls;
        const char *first, *second;
    } cases[]{
        {Fire, 0, {}, "82 20", kUnhurt},
        {77, 0, {}, "82 20", kUnhurt},
        {ThunderAll, Special::Barrier, {}, kUnhurt, "82 20"},
        {Halve, Special::Reflect, {}, "50 20", kUnhurt},
        {Snipe, 0, {{7, by(8, 8, 10)}}, "0 20", kUnhurt},
        {Snipe, 0, {{6, by(8, 8, 10)}}, "82 20", kUnhurt},
        {Snipe, Special::Reflect, {}, kUnhurt, kUnhurt},
        {Petrify, 0, {{5, 6}}, "0 20", kUnhurt},
        {Petrify, 0, {{4, 6}}, kUnhurt, kUnhurt},
        {Bind, Special::Barrier, {}, "100 10 bound", kUnhurt},
        {TemptationAll, Special::Chaste, {}, kUnhurt, "100 20 tempted"},
        // Only the second is undead.
        {HolyLight, 0, {{0, 2}}, kUnhurt, "0 20"},
        {HolyLight, 0, {{1, 2}}, kUnhurt, kUnhurt},
    };
    // Copied, not referenced, because kNoPull is appended to the row's rolls below.
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "attacktype " << c.attacktype << " against " << c.firstsSpecial);
        newArena();
        const Monsters& first = arena->monster(c.firstsSpecial);
        Monsters& second = arena->monster();
        // Gives this monster an undead kind, which the HolyLight rows depend on.
        second.monsterno = 3;
        Enemy& caster = arena->hero(c.attacktype, {300, 141});
        c.rolls.push_back(kNoPull);
        cast(caster, c.rolls);
        EXPECT_EQ(stateOf(first), c.first);
        EXPECT_EQ(stateOf(second), c.second);
        play(2.05);
        // A reflected Snipe costs the caster 20 points; no other row may cost him any.
        EXPECT_EQ(caster.hp, c.attacktype == Snipe && c.firstsSpecial == Special::Reflect ? 80 : 100);
        EXPECT_FALSE(caster.busy);
        // The dead leave the list, so its length is the number of survivors. std::ssize keeps the
        // comparison signed.
        EXPECT_EQ(std::ssize(arena->monsters), (first.hp > 0) + (second.hp > 0));
        for (const auto& monster : arena->monsters) EXPECT_FALSE(monster->busy);
    }
}

TEST_P(Skills, HeroesAttackOnlyFromAboveTheirLine) {
    // The arena takes its measures from the screen, so it has to be built again after the switch.
    begin({.name = "short", .shortScreen = true});
    newArena();
    const Monsters& monster = arena->monster();
    // Placed exactly on the line, where he may not attack yet; one point higher he may. The line
    // is at 120, or 96 in the hunt.
    Enemy& archer = arena->hero(AttackType::Arrow, {100, by(120, 120, 96)});
    cast(archer);
    EXPECT_FALSE(monster.busy);
    archer.setPosition(archer.position() + engine::Point{0, 1});
    cast(archer);
    play(1.05);
    EXPECT_EQ(monster.hp, 82);
    EXPECT_EQ(monster.busy, by(false, true, false));
}

TEST_P(Skills, HeroesSupportEachOther) {
    using namespace AttackType;
    // Heal gives 10 points, GreatHeal 30, and HealAll 20 to the caster as well. None of them cures
    // poison. A Rally that fails on 0 in 3 stops there, so its row lacks the closing kNoPull.
    const struct {
        int attacktype;
        Dice::Rolls rolls;
        const char *friendOf, *caster;
    } cases[]{{Heal, {kNoPull}, "60 20 poisoned", "50 20"},
              {GreatHeal, {kNoPull}, "80 20 poisoned", "50 20"},
              {HealAll, {kNoPull}, "70 20 poisoned", "70 20"},
              {Cure, {kNoPull}, "50 40", "50 20"},
              {Rally, {{0, 3}}, "50 20 poisoned", "50 20"},
              {Rally, {{1, 3}, kNoPull}, "50 40 poisoned up", "50 20"},
              {RallyAll, {kNoPull}, "50 40 poisoned up", "50 40 up"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attacktype);
        newArena();
        // An immune hero is closed to friendly skills too and keeps his 50 points in every row.
        Enemy& immune = arena->hero(Immune);
        Enemy& comrade = arena->hero();
        Enemy& caster = arena->hero(c.attacktype, {100, 100});
        immune.hp = comrade.hp = caster.hp = 50;
        // Only the flag is set, without the loss of attack that real poison brings. Cure still
        // reverses that loss, so the attack goes from 20 to 40 and the speed from 2 to 1.
        comrade.poisoned = true;
        cast(caster, c.rolls);
        play(1.05);
        EXPECT_EQ(stateOf(immune), "50 20");
        EXPECT_EQ(stateOf(comrade), c.friendOf);
        EXPECT_EQ(stateOf(caster), c.caster);
        EXPECT_EQ(comrade.speed, c.attacktype == Cure ? 1 : 2);
        EXPECT_FALSE(comrade.busy || caster.busy);
    }
}

TEST_P(Skills, ThePullFetchesTheFarthestMonster) {
    Enemy& cowboy = arena->hero(AttackType::Pull);
    arena->monster(0, {150, 200});
    Monsters& far = arena->monster(0, {200, 200});
    arena->monster(0, {100, 300});
    // The default roll, 2 in 4, means no pull; 1 in 4 below brings the monster in.
    cast(cowboy);
    EXPECT_FALSE(far.busy);
    cast(cowboy, {{1, 4}});
    play(3.95);
    // The pull takes about four seconds: the monster is held at 3.95 and free at 4.05, when it has
    // reached its place.
    EXPECT_TRUE(far.busy);
    play(0.1);
    EXPECT_FALSE(far.busy);
    EXPECT_NEAR((far.position() - engine::Point{100, 230}).length(), 0, 0.01);

    Monsters& stubborn = arena->monster(0, {270, 350});
    stubborn.personality = Personality::Stubborn;
    // The new monster is the farthest now, but a stubborn one lets itself be pulled only in the
    // hunt.
    cast(cowboy, {{0, 4}});
    EXPECT_EQ(stubborn.busy, by(false, false, true));
}

// Fights interrupt each other in more ways than a table can list. None may leave a unit waiting for ever.
TEST_P(Skills, AfterAMeleeOfEveryKindNobodyIsStuck) {
    // From here on the dice are not scripted, since the updates are called directly and not
    // through step() or cast().
    draw::reseed();
    // One monster for every special, spread over both floors: number 7 stands at x 60 + 42 = 102,
    // y 160 + 2 * 48 = 256, on floor 2.
    for (int special = 0; special <= Special::Rally; ++special) {
        Monsters& monster =
            arena->monster(special, {60 + 6 * special, 160 + special % 5 * 48}, 1 + special % 2);
        // Both values are raised so that the monsters last through the long fight and heals have
        // room to work.
        monster.hp = monster.maxHp = 400;
        monster.personality = static_cast<Personality>(special % 13);
    }
    for (int trapno = 1; trapno <= 9; ++trapno) arena->trap(trapno, {40 + 25 * trapno, 350});

    for (int tick = 0; tick < 200; ++tick) {
        // A new hero each tick goes through the 25 attack types, and the movetype changes after
        // every full round. Tick 61 gives attacktype 11 at (160, 220) with movetype 1 + 2 = 3.
        arena->hero(tick % 25, {80 + tick % 3 * 80, 150 + tick % 4 * 70}).movetype = 1 + tick / 25 % 5;
        arena->monsUpdate();
        arena->enemyUpdate();
        // Five searches of 0.1 seconds follow each update, so the 200 ticks last 100 seconds of
        // play.
        for (int search = 0; search < 5; ++search) {
            wait(0.1);
            arena->monsSearchEnemy();
            arena->trapSearchEnemy();
        }
    }
    // No updates or searches run in this time, so whatever was started can end and nothing new
    // begins.
    wait(15);
    // Shows that there really was a fight; without it the checks below could pass on an idle
    // arena.
    EXPECT_GT(arena->falls.size(), 20);
    for (const auto& monster : arena->monsters) {
        EXPECT_FALSE(monster->busy || monster->walkingAway || monster->runningAway || monster->hp <= 0)
            << monster->special;
    }
    for (const auto& hero : arena->enemies) {
        EXPECT_FALSE(hero->busy || hero->walking || hero->running || hero->hp <= 0) << hero->attacktype;
    }
    for (const auto& trap : arena->traps) EXPECT_FALSE(trap->busy) << trap->trapno;

    // Besides its units, a floor holds its wall and its stairs or throne, and the top one the king.
    EXPECT_EQ(arena->floors.node(1)->children().size() + arena->floors.node(2)->children().size(),
              5 + arena->monsters.size() + arena->enemies.size() + arena->traps.size());
}

}  // namespace
}  // namespace vexhold::test
