#pragma once

#include <optional>

#include "castle/combat/CombatRules.h"
#include "engine/Geometry.h"

namespace vexhold {

/// The fixed lines of a floor, in the coordinates of its node.
struct FloorPlan {
    bool tall = true;

    static constexpr float width = 320;
    constexpr float height() const { return tall ? 568.f : 480.f; }
    /// How much lower things stand on a short screen.
    constexpr float shift() const { return tall ? 0.f : 44.f; }
    /// The foot of the stairs, or of the throne. A hero above it climbs.
    constexpr engine::Point stairs() const { return {width / 2, height() / 2 + 90 - shift()}; }
    /// Heroes walk in along this line.
    constexpr float entryLine() const { return tall ? 140.f : 120.f; }
    /// Monsters take notice of heroes above this line; it is also the lowest they can be placed.
    constexpr float targetLine() const { return tall ? 150.f : 130.f; }
    constexpr float highestPlace() const { return tall ? 350.f : 280.f; }
    /// Traps lie high enough for a hero that walks in to pass under them.
    constexpr float lowestTrap() const { return tall ? 180.f : 160.f; }
};

/// Where units go.
namespace combat {

/// A random spot for a monster or a trap; with `high`, on the upper half of the floor.
engine::Point standingPoint(FloorPlan plan, bool high);
/// Where across the floor a thrown hero lands.
float landingX();
/// Where a hero that walks in comes to a halt.
engine::Point entryPoint(FloorPlan plan);

/// What a hero knows when it decides on its next step.
struct HeroView {
    engine::Point position;
    int movetype = 0;
    std::optional<engine::Point> monster;  ///< The first monster in sight.
    std::optional<engine::Point> bait;     ///< The first trap in sight that lures it.
};

struct HeroStep {
    engine::Point to;
    bool facesLeft;
};
HeroStep heroStep(const PathRules& rules, FloorPlan plan, const HeroView& hero);

}  // namespace combat
}  // namespace vexhold
