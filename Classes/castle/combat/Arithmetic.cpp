/*
 * Works out the numbers of a fight: what a personality changes, how attributes weigh on a blow,
 * what a hit, a cure or poison does, and which trap takes whom. The functions keep no state
 * between calls. Only exchangeBlows() draws at random and changes its arguments; the others return
 * their result. The multipliers are made for duelBlow(), skillHit() and quakeHit(), which round up
 * before any guard is taken off.
 */
#include "castle/combat/Arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "castle/combat/UnitCodes.h"
#include "core/Random.h"

namespace vexhold::combat {
namespace {

/// By personality; wild monsters have personality 0.
constexpr std::array<Temper, 13> kTempers{{
    {},
    {.hp = 1.2f},
    {.guard = 1.2f},
    {.attack = 1.2f},
    {.attack = 1.4f, .guard = 0.8f},
    {.quicker = 1},
    {.hp = 1.5f, .attack = 1.5f},
    {.guard = 1.5f, .quicker = 2},
    {.hp = 1.4f, .attack = 1.4f, .guard = 1.4f, .quicker = 1},
    {.guard = 1.4f, .rooted = true},
    {},
    {.guard = 1.2f, .rooted = true},
    {.quicker = 1},
}};

constexpr std::array kUndead{3, 6, 14, 22, 28, 36, 39, 43, 75, 79, 85, 97, 108};

int roundUp(double value) {
    return static_cast<int>(std::ceil(value));
}

/// In single precision, as the bonuses on a monster's resume are.
int scaled(int value, float factor) {
    // Rounded to float before roundUp() sees it. 10 times 1.2f gives 12 this way; a product kept
    // in double would lie just above 12 and be rounded up to 13.
    const float product = static_cast<float>(value) * factor;
    return roundUp(product);
}

// Leans on the order of the Attribute codes: whatever lies between Ranged and Quick counts as part
// of the triangle.
bool inTriangle(Attribute attribute) {
    return attribute >= Attribute::Ranged && attribute <= Attribute::Quick;
}

bool beats(Attribute striker, Attribute target) {
    return (striker == Attribute::Ranged && target == Attribute::Quick) ||
           (striker == Attribute::Quick && target == Attribute::Melee) ||
           (striker == Attribute::Melee && target == Attribute::Ranged);
}

// Ranged beats Quick, Quick beats Melee and Melee beats Ranged. Equal attributes, and those
// outside the triangle, give 1.0.
double triangle(const CombatRules& rules, Attribute striker, Attribute target) {
    if (beats(striker, target)) return 1.5;
    return beats(target, striker) ? rules.disadvantage : 1.0;
}

}  // namespace

Temper temperOf(Personality personality) {
    const auto row = static_cast<std::size_t>(personality);
    // An unknown personality changes nothing. A negative code wraps to a huge index and ends up
    // here too.
    return row < kTempers.size() ? kTempers[row] : Temper{};
}

Stats withPersonality(Stats kind, Personality personality) {
    const Temper temper = temperOf(personality);
    // Speed 0 means that the monster does not move, so a quicker one stops at 1: speed 2 with
    // `quicker` 2 gives 1, not 0.
    const bool moves = !temper.rooted && kind.speed != 0;
    return {.hp = scaled(kind.hp, temper.hp),
            .attack = scaled(kind.attack, temper.attack),
            .guard = scaled(kind.guard, temper.guard),
            .speed = moves ? std::max(1, kind.speed - temper.quicker) : 0};
}

double monsweakDamege(const CombatRules& rules, Attribute attribute, Attribute type) {
    if (attribute == Attribute::Evil && type == Attribute::Good) return 2.0;
    return triangle(rules, attribute, type);
}

double enemyweakDamege(const CombatRules& rules, Attribute type, Attribute attribute) {
    // The cases for Good come first, because triangle() knows nothing of Good or Evil and would
    // answer 1.0.
    if (type == Attribute::Good && inTriangle(attribute)) return 1.3;
    if (type == Attribute::Good && attribute == Attribute::Evil) return rules.disadvantage;
    return triangle(rules, type, attribute);
}

// Attack 15 at 1.5 makes 22.5, rounded up to 23; a guard of 10 leaves 13. A guard of 30 still lets
// 1 through, so a blow made here always hurts.
int duelBlow(int attack, double multiplier, int guard) {
    return std::max(1, roundUp(attack * multiplier) - guard);
}

int skillHit(int attack, double multiplier, int guard) {
    return duelBlow(attack, multiplier, guard / 2);
}

// Ignores the guard and has no least damage, so an attack of 0 does nothing.
int quakeHit(int attack, double multiplier) {
    return roundUp(attack * multiplier * 0.8);
}

void exchangeBlows(Duellist& monster, Duellist& hero) {
    // Without this, two sides that do no damage would trade blows for ever. One side with a blow
    // is enough to end the loop. Hit points may finish below 0.
    if (monster.blow == 0 && hero.blow == 0) return;
    while (monster.hp > 0 && hero.hp > 0) {
        if (draw::below(10) % 2 == 1) {
            hero.hp -= monster.blow;
        } else {
            monster.hp -= hero.blow;
        }
    }
}

int healed(int hp, int maxHp, double share) {
    return std::min(maxHp, hp + roundUp(maxHp * share));
}

// Rounds down, unlike healed(): a maximum of 30 gives 4, not 5.
int drained(int hp, int maxHp) {
    return std::min(maxHp, hp + static_cast<int>(maxHp * 0.16));
}

int halved(int hp) {
    return std::max(1, hp / 2);
}

// Divides whole numbers, so doubled() does not always bring the old value back: 7 becomes 3, then
// 6.
int weakened(int value, bool statusUp) {
    return std::max(1, value / (statusUp ? 4 : 2));
}

int doubled(int value) {
    return 2 * value;
}

int poisonedSpeed(int speed) {
    return std::min(kSlowest, speed + 1);
}

bool trapTakes(int trapno, int heroKind, Attribute heroType) {
    // Asked before the test for Wary, so these three traps take even him.
    if (trapno == TrapNo::Chest || trapno == TrapNo::Poison || trapno == TrapNo::Bomb) return true;
    if (heroKind == HeroNo::Wary) return false;
    switch (trapno) {
        case TrapNo::RangedBait: return heroType == Attribute::Ranged;
        case TrapNo::QuickBait: return heroType == Attribute::Quick;
        case TrapNo::MeleeBait: return heroType == Attribute::Melee;
        case TrapNo::MagicCircle: return heroKind != HeroNo::CircleProof;
        default: return true;
    }
}

bool trapLures(int trapSpecial, int heroKind, Attribute heroType) {
    // No bait can catch him, so he would circle one for ever.
    if (heroKind == HeroNo::Wary) return false;
    switch (trapSpecial) {
        case TrapSpecial::RangedBait: return heroType == Attribute::Ranged;
        case TrapSpecial::QuickBait: return heroType == Attribute::Quick;
        case TrapSpecial::MeleeBait: return heroType == Attribute::Melee;
        default: return false;
    }
}

int catchChance(const TrapRules& rules, int hold, bool poisoned, int attacktype) {
    if (attacktype == AttackType::TrapSense) return 0;
    // Poison is added after the clamp and may pass mostChance: with a limit of 80, a strong hold
    // gives 80, or 95 on a poisoned hero. TrapSense has already returned 0, below any leastChance.
    return std::clamp(hold - rules.holdPenalty, rules.leastChance, rules.mostChance) + (poisoned ? 15 : 0);
}

bool isUndead(int monsterno) {
    return std::ranges::find(kUndead, monsterno) != kUndead.end();
}

}  // namespace vexhold::combat
