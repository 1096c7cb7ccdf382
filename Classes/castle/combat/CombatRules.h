#pragma once

#include <optional>

#include "core/Sound.h"

namespace vexhold {

/// How a monster picks the spot it wanders to.
enum class Wander {
    ByKind,      ///< By the rule of its kind.
    NearbyHero,  ///< To a hero at arm's length, else anywhere, whatever its kind.
};

/// How heroes find their way across a floor.
struct PathRules {
    /// How far below their usual place a tall screen puts the bands in which heroes meander.
    int tallWanderOffset;
    /// How far a hero notices monsters and baits; without it, across the whole floor.
    std::optional<float> sight;
    /// A target above this, or too close to the other three edges, is replaced by the stairs.
    std::optional<float> highestTarget;
    /// Every hero makes for the monsters, nobody meanders, and high on the top floor heroes turn back.
    bool hunting;
};

/// What a trap can do.
struct TrapRules {
    int holdPenalty;
    int leastChance;
    int mostChance;
    float throwSeconds;
    float landingY;
    /// The poison trap rings a gong instead of bubbling.
    bool poisonRings;
};

/// Everything in which the fights of the three screens differ by a number or a switch. What differs by a
/// deed is a hook of `CombatLayer`.
struct CombatRules {
    /// The multiplier of a blow against the attribute that beats the striker's.
    double disadvantage;

    PathRules path;
    /// A hero's turn is a draw among 50; from this draw to 29 it prefers its skill to a walk.
    int eagerSkillFrom;
    /// A bound hero breaks free on two draws among so many.
    int heroBindOdds;
    /// A monster that breaks free gets the attack of its kind and personality back, not twice what it has.
    bool releaseRecomputesAttack;
    Wander wander;
    bool quickStandHigh;
    bool regeneration;

    bool selfDestruction;
    /// A hero that loses a duel stops kicking while it fades.
    bool duelLoserFreezes;
    bool tricksterHeals;
    bool rallyHeardEverywhere;
    /// How long the faded body of a hero stays on its floor.
    float heroLingerSeconds;

    bool heroSkills = true;
    /// On a short screen a hero must stand above this to attack from afar.
    float shortSkillLine;
    float skillHitSeconds;
    /// The sniper kills on one draw among so many.
    int snipeOdds;
    BattleSound snipeSound;
    bool stubbornResistPull;

    TrapRules trap;

    /// A calm king changes his pose on 16 draws among so many.
    int kingPoseOdds;
    /// The speech bubble of the event costumes hangs as low as that of the other short ones.
    bool eventKingsSpeakLow;

    /// Whether oddities of a bind are traced on standard output.
    bool tracesMonsterBinds;
    bool tracesHeroBinds;
};

inline constexpr CombatRules kCastleRules{
    .disadvantage = 0.7,
    .path = {.tallWanderOffset = 20, .sight = std::nullopt, .highestTarget = std::nullopt, .hunting = false},
    .eagerSkillFrom = 30,
    .heroBindOdds = 15,
    .releaseRecomputesAttack = true,
    .wander = Wander::ByKind,
    .quickStandHigh = true,
    .regeneration = true,
    .selfDestruction = true,
    .duelLoserFreezes = false,
    .tricksterHeals = true,
    .rallyHeardEverywhere = true,
    .heroLingerSeconds = 0,
    .shortSkillLine = 120,
    .skillHitSeconds = 1,
    .snipeOdds = 8,
    .snipeSound = BattleSound::Shot,
    .stubbornResistPull = true,
    .trap = {.holdPenalty = 0,
             .leastChance = 25,
             .mostChance = 85,
             .throwSeconds = 0.8f,
             .landingY = 140,
             .poisonRings = false},
    .kingPoseOdds = 50,
    .eventKingsSpeakLow = true,
    .tracesMonsterBinds = true,
    .tracesHeroBinds = true,
};

inline constexpr CombatRules kBattleRules{
    .disadvantage = 0.5,
    .path = {.tallWanderOffset = 44, .sight = 200, .highestTarget = 300, .hunting = false},
    .eagerSkillFrom = 25,
    .heroBindOdds = 15,
    .releaseRecomputesAttack = false,
    .wander = Wander::ByKind,
    .quickStandHigh = false,
    .regeneration = true,
    .selfDestruction = true,
    .duelLoserFreezes = true,
    .tricksterHeals = false,
    .rallyHeardEverywhere = true,
    .heroLingerSeconds = 1,
    .shortSkillLine = 120,
    .skillHitSeconds = 2,
    .snipeOdds = 8,
    .snipeSound = BattleSound::Shot,
    .stubbornResistPull = true,
    .trap = {.holdPenalty = 20,
             .leastChance = 15,
             .mostChance = 80,
             .throwSeconds = 0.4f,
             .landingY = 120,
             .poisonRings = true},
    .kingPoseOdds = 20,
    .eventKingsSpeakLow = false,
    .tracesMonsterBinds = true,
    .tracesHeroBinds = false,
};

/// A hunting ground has neither traps nor a king.
inline constexpr CombatRules kHuntRules{
    .disadvantage = 0.5,
    .path = {.tallWanderOffset = 44, .sight = std::nullopt, .highestTarget = 340, .hunting = true},
    .eagerSkillFrom = 30,
    .heroBindOdds = 20,
    .releaseRecomputesAttack = false,
    .wander = Wander::NearbyHero,
    .quickStandHigh = true,
    .regeneration = false,
    .selfDestruction = false,
    .duelLoserFreezes = true,
    .tricksterHeals = true,
    .rallyHeardEverywhere = false,
    .heroLingerSeconds = 0,
    .shortSkillLine = 96,
    .skillHitSeconds = 1,
    .snipeOdds = 10,
    .snipeSound = BattleSound::Dart,
    .stubbornResistPull = false,
    .trap = {},
    .kingPoseOdds = 0,
    .eventKingsSpeakLow = false,
    .tracesMonsterBinds = false,
    .tracesHeroBinds = false,
};

}  // namespace vexhold
