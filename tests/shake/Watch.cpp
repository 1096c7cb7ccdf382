/*
 * Looks at the running game once per posted callback, counts the visits to each screen and
 * remembers since when each occupied unit of a fight has not changed. A unit's record lasts only
 * while its position, hit points and opponent stay the same, so an old record means a unit that is
 * stuck. The test asks for such units through occupiedSince.
 */
#include "shake/Watch.h"

#include <fmt/core.h>

#include "castle/combat/CombatLayer.h"
#include "engine/Director.h"
#include "engine/scene/Scene.h"

namespace vexhold::test {
namespace {

using namespace engine;

/// Names the lists of units, for pointers to members that any screen of a fight has.
struct Lists : CombatLayer {
    using CombatLayer::enemies, CombatLayer::monsters, CombatLayer::traps;
};

}  // namespace

void Watch::start() {
    // Each look posts the next, so one call keeps the watch going; a second would count every
    // frame twice.
    director().post([this] {
        look();
        start();
    });
}

void Watch::look() {
    ++frames;
    Scene* scene = director().runningScene();
    if (!scene) return;
    // The weak reference is empty once its scene is gone, so a new scene at the same address still
    // counts as a visit.
    if (onStage.lock().get() != scene) {
        onStage = weakTo(*scene);
        ++screens[director().screenName()];
        spells.clear();
    }
    followUnits(*scene->screen());
}

void Watch::followUnits(Node& screen) {
    const auto* fight = dynamic_cast<CombatLayer*>(&screen);
    if (!fight) return;
    Spells going;
    const auto follow = [&](const FloorPiece& unit, const char* sort, int kind, int hp, int opponent) {
        const std::tuple state{unit.position().x, unit.position().y, hp, opponent};
        // A unit busy and unchanged since frame 100 keeps that 100. If it loses hp at frame 160,
        // its record starts again at 160.
        if (auto known = spells.extract(&unit); known && known.mapped().state == state) {
            going.insert(std::move(known));
        } else {
            going[&unit] = {state, frames, fmt::format("{} {} (busy: {})", sort, kind, unit.busy)};
        }
    };
    for (const auto& unit : fight->*&Lists::monsters) {
        if (unit->busy || unit->held || unit->walkingAway || unit->runningAway) {
            follow(*unit, "monster", unit->monsterno, unit->hp, unit->enemyTag);
        }
    }
    for (const auto& unit : fight->*&Lists::enemies) {
        if (unit->busy || unit->walking || unit->running) follow(*unit, "hero", unit->enemyno, unit->hp, 0);
    }
    for (const auto& unit : fight->*&Lists::traps) {
        if (unit->busy || unit->held) follow(*unit, "trap", unit->trapno, 0, unit->enemyTag);
    }
    // Units that were not followed this time drop out here, so becoming free even for one look
    // ends a record.
    spells = std::move(going);
}

std::string Watch::occupiedSince(long long frame) const {
    for (const auto& [node, spell] : spells) {
        // The given frame itself counts, and an empty result means that no unit has been occupied
        // so long.
        if (spell.since <= frame) return spell.unit;
    }
    return {};
}

}  // namespace vexhold::test
