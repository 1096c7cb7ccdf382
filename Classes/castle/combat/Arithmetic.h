#pragma once

#include "castle/combat/CombatRules.h"
#include "core/Codes.h"

/// The sums of a fight: plain numbers in, plain numbers out.
namespace vexhold::combat {

struct Stats {
    int hp = 0;
    int attack = 0;
    int guard = 0;
    int speed = 0;
    bool operator==(const Stats&) const = default;
};

/// What a personality does to the numbers of a kind.
struct Temper {
    float hp = 1;
    float attack = 1;
    float guard = 1;
    int quicker = 0;
    bool rooted = false;
};
Temper temperOf(Personality personality);

/// The numbers of a monster's kind as its personality changes them.
Stats withPersonality(Stats kind, Personality personality);

/// The multiplier of a monster of `attribute` that hits a hero of `type`.
double monsweakDamege(const CombatRules& rules, Attribute attribute, Attribute type);
/// The multiplier of a hero of `type` that hits a monster of `attribute`.
double enemyweakDamege(const CombatRules& rules, Attribute type, Attribute attribute);

int duelBlow(int attack, double multiplier, int guard);
/// A skill meets only half the guard.
int skillHit(int attack, double multiplier, int guard);
int quakeHit(int attack, double multiplier);

/// One side of a duel: what it has left, and what each of its blows takes from the other.
struct Duellist {
    int hp;
    int blow;
};
/// Trades blows in random order until one side has no hit points left. Two sides that cannot hurt each other
/// stay as they are.
void exchangeBlows(Duellist& monster, Duellist& hero);

/// The hit points after healing `share` of the maximum, rounded up.
int healed(int hp, int maxHp, double share);
/// The hit points of a monster that has drained a beaten hero.
int drained(int hp, int maxHp);
/// The larger half goes, but never the last point.
int halved(int hp);
/// An attack or a guard under poison or a bind. A status-up is lost as well, which halves it once more.
int weakened(int value, bool statusUp = false);
/// An attack or a guard given a status-up, or given back after poison or a bind.
int doubled(int value);

/// Speed is the time a move takes.
inline constexpr int kSlowest = 5;
int poisonedSpeed(int speed);

bool trapTakes(int trapno, int heroKind, Attribute heroType);
bool trapLures(int trapSpecial, int heroKind, Attribute heroType);
/// The highest draw among 100 on which a trap still hits.
int catchChance(const TrapRules& rules, int hold, bool poisoned, int attacktype);

/// The kinds that holy light slays.
bool isUndead(int monsterno);

}  // namespace vexhold::combat
