/*
 * Writes the placed monsters and traps of each floor into one string of slash-separated records.
 * It walks the floors from the highest down to 1, so a highest floor of 0 gives an empty string.
 */
#include "startup/CastleLayout.h"

#include <fmt/core.h>

#include "core/DB.h"
#include "core/Pref.h"
#include "core/Random.h"
#include "engine/Geometry.h"

namespace vexhold {

namespace {

engine::Point monsPosition() {
    constexpr int kSpots = 10;
    constexpr float kX[kSpots] = {160, 240, 100, 200, 140, 60, 180, 120, 220, 80};
    constexpr float kY[kSpots] = {260, 340, 200, 300, 240, 160, 280, 220, 320, 180};
    return {kX[draw::below(kSpots)], kY[draw::below(kSpots)]};
}

/// A unit whose place was never stored gets one drawn for it.
std::string spot(float x, float y) {
    // A single zero coordinate is enough to count as unplaced, and then both are replaced. The
    // drawn spot is not stored here, so another call may write a different one.
    const engine::Point at = x == 0 || y == 0 ? monsPosition() : engine::Point{x, y};
    return fmt::format("{:g}/{:g}", at.x, at.y);
}

}  // namespace

std::string castleLayout() {
    std::string layout;
    for (int floor = pref::maxfloor.get(); floor >= 1; --floor) {
        for (const OwnedMonster& monster : DB::getMonsListData(MonsStatus::NotDead, floor)) {
            layout +=
                fmt::format("{}/{}/{}/{}/{}/{}&", floor, code(CastleItemType::Monster), monster.monsterno,
                            monster.hp, spot(monster.posx, monster.posy), code(monster.personality));
        }
        for (const OwnedTrap& trap : DB::getTrapListData(floor)) {
            // The fixed 0 fills the field where a monster has its hit points.
            layout += fmt::format("{}/{}/{}/0/{}&", floor, code(CastleItemType::Trap), trap.trapno,
                                  spot(trap.posx, trap.posy));
        }
    }
    return layout;
}

}  // namespace vexhold
