/*
 * Plays out waves in memory between the monsters and traps it is given and heroes drawn at random.
 * The caller fills the public lists and `isKnown` before calling fight(), then reads the losses,
 * captures and earnings from the same object. Each hero may face a duel first, and a trap only if
 * no duel has felled him. Damage dealt by a fallen monster carries over between waves through
 * `carriedDamage`.
 */
#include "castle/OfflineBattle.h"

#include <algorithm>
#include <cmath>

#include "castle/Waves.h"
#include "castle/combat/UnitCodes.h"
#include "core/Random.h"
#include "core/Saturate.h"

namespace vexhold {

namespace {

bool takes(const TrapKind& trap, const EnemyKind& hero) {
    switch (trap.trapno) {
        case TrapNo::RangedBait: return hero.type == Attribute::Ranged;
        case TrapNo::QuickBait: return hero.type == Attribute::Quick;
        case TrapNo::MeleeBait: return hero.type == Attribute::Melee;
        default: return true;
    }
}

/// Poison only weakens a hero and a bomb only throws him about, as they do while the player watches.
bool captures(const TrapKind& trap) {
    return trap.special != TrapSpecial::Poison && trap.special != TrapSpecial::Bomb;
}

}  // namespace

void OfflineBattle::fight(int waveCount) {
    if (candidates.empty()) return;
    for (; waveCount > 0 && !(monsters.empty() && traps.empty()) && captured.size() < kMostCaptures;
         --waveCount) {
        const EnemyKind& hero = *waves::pick(candidates);
        // Half the waves skip the duel while monsters remain. A hero who wins it still goes on to
        // a trap in the same wave.
        if (!monsters.empty() && draw::below(2) == 1 && duel(hero)) continue;
        if (!traps.empty()) spring(hero);
    }
}

bool OfflineBattle::duel(const EnemyKind& hero) {
    const auto monster = waves::pick(monsters);
    // Stored hit points of 0 or less are read as full health.
    const int monsterHp = monster->row.hp > 0 ? monster->row.hp : monster->kind.hp;
    const int heroHp = std::max(1, hero.hp - carriedDamage);
    const int monsterBlow = std::max(2, monster->kind.attack - hero.guard);
    const int heroBlow = std::max(2, hero.attack - monster->kind.guard);
    // Blows count at half strength on average. A monster with 100 points facing blows of 20 lasts
    // 10 rounds; a hero with 60 facing blows of 30 lasts 4, so the monster wins and loses 40. A
    // tie goes to the hero.
    const double monsterLasts = std::max(1.0, monsterHp / (heroBlow * 0.5));
    const double heroLasts = std::max(1.0, heroHp / (monsterBlow * 0.5));

    if (monsterLasts <= heroLasts) {
        const int halfBlow = monsterBlow / 2;
        carriedDamage = static_cast<int>(std::ceil(halfBlow * monsterLasts));
        // Copy before erasing, because erase() invalidates the iterator.
        fallen.push_back(*monster);
        monsters.erase(monster);
        return false;
    }
    monster->row.hp = std::max(1, monsterHp - static_cast<int>(std::ceil(heroBlow * 0.5 * heroLasts)));
    exp = saturatingAdd(exp, hero.exp);
    gold = saturatingAdd(gold, hero.point);
    ++beaten;
    carriedDamage = 0;
    return true;
}

void OfflineBattle::spring(const EnemyKind& hero) {
    const auto trap = waves::pick(traps);
    if (!takes(*trap, hero)) return;
    // The draw runs from 0 to 99, so a hold of 80 or more still misses on 81 to 99, and one below
    // 10 counts as 10.
    if (draw::below(100) > std::clamp(trap->hold, 10, 80)) {
        traps.erase(trap);
    } else if (captures(*trap) && isKnown(hero.enemyno)) {
        captured.push_back(hero);
        gold = saturatingAdd(gold, hero.point);
        carriedDamage = 0;
    }
}

}  // namespace vexhold
