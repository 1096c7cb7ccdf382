/*
 * Works out rewards from the way a hero fell, for the player's castle and for a raided one. Inputs
 * are filtered by the capping functions, then a switch returns the reduced rewards early, and the
 * falls that `break` out of it reach the full reward at the end. Nothing is saved here.
 */
#include "castle/combat/Spoils.h"

#include <cmath>

#include "castle/combat/UnitCodes.h"

namespace vexhold::combat {

int cappedGain(int value) {
    // A value out of range drops to 0 rather than to the limit: 9,999,999 is paid, 10,000,000 is
    // not.
    return value >= 0 && value < 10'000'000 ? value : 0;
}

int cappedNotoriety(int flagitious) {
    return flagitious >= 1 && flagitious <= 100 ? flagitious : 0;
}

CastleSpoils castleSpoils(HeroFall fall, int point, int exp, int special8Count) {
    const int gold = cappedGain(point);
    switch (fall) {
        case HeroFall::TakenAlong:
        case HeroFall::Trapped: return {.gold = gold, .captured = true};
        case HeroFall::Blast:
        case HeroFall::Bomb: return {.gold = gold, .defeated = true};
        case HeroFall::Duel:
        case HeroFall::Converted:
        case HeroFall::Skill: break;
    }
    return {.gold = gold,
            .lootBonus = static_cast<int>(std::ceil(point * 0.1)) * special8Count,
            .exp = cappedGain(exp),
            .defeated = true,
            .captured = fall == HeroFall::Converted};
}

DefenderSpoils defenderSpoils(HeroFall fall, int flagitious, int special8Count) {
    const int worth = 2 * cappedGain(flagitious);
    switch (fall) {
        case HeroFall::Bomb:
        // These two use the narrower range: a `flagitious` of 150 scores 0 here, but 300 for
        // `TakenAlong`.
        case HeroFall::Trapped: return {.points = 2 * cappedNotoriety(flagitious)};
        case HeroFall::TakenAlong: return {.points = worth};
        case HeroFall::Blast: return {.points = worth, .exp = worth};
        case HeroFall::Duel:
        case HeroFall::Converted:
        case HeroFall::Skill: break;
    }
    return {.points = worth + 20 * special8Count, .exp = worth};
}

int revivalMinutes(int special, int rare) {
    return special == Special::QuickRevival ? 5 : rare * 60;
}

}  // namespace vexhold::combat
