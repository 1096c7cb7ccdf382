#pragma once

namespace vexhold {

/// The ways in which a hero is taken out of a fight.
enum class HeroFall {
    Duel,
    Converted,   ///< Lost a duel to a monster that wins it over.
    Skill,       ///< Slain by a monster's skill.
    Blast,       ///< Slain by a monster's quake or self-destruction.
    TakenAlong,  ///< Won a duel, but the falling monster dragged it down.
    Bomb,        ///< Slain by a bomb trap.
    Trapped,
};

/// What the fallen are worth.
namespace combat {

/// A reward as it is paid: an absurd one counts as nothing.
int cappedGain(int value);
/// A notoriety value as it is scored in a raid: one outside the levels counts as nothing.
int cappedNotoriety(int flagitious);

/// What the player's own castle earns from a hero.
struct CastleSpoils {
    int gold = 0;
    int lootBonus = 0;  ///< Paid with the gold, but not shown above the king.
    int exp = 0;
    bool defeated = false;  ///< Counts among the heroes beaten.
    bool captured = false;  ///< Joins the soldiers and the encyclopedia.
    bool operator==(const CastleSpoils&) const = default;
};
CastleSpoils castleSpoils(HeroFall fall, int point, int exp, int special8Count);

/// What a raided castle earns from one of the player's soldiers.
struct DefenderSpoils {
    int points = 0;
    int exp = 0;
    bool operator==(const DefenderSpoils&) const = default;
};
DefenderSpoils defenderSpoils(HeroFall fall, int flagitious, int special8Count);

/// How long a monster that fell in the player's castle rests.
int revivalMinutes(int special, int rare);

}  // namespace combat
}  // namespace vexhold
