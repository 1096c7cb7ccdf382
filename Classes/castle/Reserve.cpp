/*
 * Stores in the database whether a monster off the floors is ready or resting, and works out how
 * long a rest lasts. putReady and putToRest open no deed themselves; reviveIfRested opens one
 * around its write.
 */
#include "castle/Reserve.h"

#include "castle/combat/Spoils.h"
#include "castle/combat/UnitCodes.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"

namespace vexhold::reserve {

void putReady(int listNo) {
    DB::setMonsStatus(listNo, kOffFloor, MonsStatus::Normal, kFullHp, 0, 0, "");
}

void putToRest(int listNo, const std::string& revivalTime) {
    DB::setMonsStatus(listNo, kOffFloor, MonsStatus::Dead, 0, 0, 0, revivalTime);
}

bool reviveIfRested(int listNo, const std::string& revivalTime) {
    const bool rested = Common::pastTimeCheck(revivalTime) > 0;
    if (rested) {
        const Deed deed;
        putReady(listNo);
    }
    return rested;
}

float restMinutes(int special, int rare, int hp, int maxHp) {
    if (special == Special::QuickRevival) return static_cast<float>(combat::revivalMinutes(special, rare));
    // A rest grows with rarity and the share of health lost: rarity 3 at 25 of 100 points gives 3
    // * 0.75 * 60 = 135 minutes. `maxHp` must not be 0.
    return static_cast<float>(rare) * static_cast<float>(maxHp - hp) / static_cast<float>(maxHp) * 60;
}

void enlist(int enemyno, int hp) {
    DB::regBrainwashList(enemyno, hp);
    DB::setZukanList(enemyno, ZukanType::Enemy);
}

}  // namespace vexhold::reserve
