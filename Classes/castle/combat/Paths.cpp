/*
 * Draws random places for units and works out a hero's next step. `heroStep` holds the sequence:
 * `goalOf` picks the target, `towards` makes one stride in its direction, the hero's `movetype`
 * may bend that stride, and a last check keeps x on the floor. Nothing is stored between calls, so
 * a hero's route arises from calling it again with the new position.
 */
#include "castle/combat/Paths.h"

#include <algorithm>
#include <array>

#include "castle/combat/UnitCodes.h"
#include "core/Random.h"

namespace vexhold::combat {
namespace {

using engine::Point;

constexpr std::array<float, 10> kColumns{160, 240, 100, 200, 140, 60, 180, 120, 220, 80};
constexpr std::array<float, 10> kTallRows{260, 340, 200, 300, 240, 160, 280, 220, 320, 180};
constexpr std::array<float, 10> kShortRows{240, 140, 180, 280, 220, 140, 260, 200, 170, 160};
constexpr std::array<float, 3> kEntryOffsets{0, -80, 80};

template <std::size_t N>
float anyOf(const std::array<float, N>& choices) {
    return choices[static_cast<std::size_t>(draw::below(N))];
}

/// Steps are worked out in double precision: a shallow slope magnifies every rounding.
struct Exact {
    double x;
    double y;
};

// Stops at 280, as `driftLeft` stops at 40, which keeps a wanderer 40 points from either wall. An
// x already past the limit is pulled back to it.
double driftRight(double x, int reach) {
    return std::min(280.0, x + draw::below(reach));
}

double driftLeft(double x, int reach) {
    return std::max(40.0, x - draw::below(reach));
}

double jitter(double x) {
    return draw::below(2) == 1 ? driftRight(x, 30) : driftLeft(x, 30);
}

Point goalOf(const PathRules& rules, FloorPlan plan, const HeroView& hero) {
    const bool seeksMonsters =
        rules.hunting || hero.movetype == MoveType::Charge || hero.movetype == MoveType::Stalk;
    // A sought monster outranks bait, and bait outranks the stairs. Heroes that do not seek
    // monsters pass over the one in sight.
    Point goal = hero.monster && seeksMonsters ? *hero.monster : hero.bait.value_or(plan.stairs());
    if (rules.highestTarget) {
        // Height and column are corrected separately. On a tall floor, whose stairs stand at (160,
        // 374), a goal of (200, 100) becomes (200, 374).
        if (goal.y < 140 || goal.y > *rules.highestTarget) goal.y = plan.stairs().y;
        if (goal.x < 10 || goal.x > 310) goal.x = plan.stairs().x;
    }
    return goal;
}

/// One stride up or down, and as far across as keeps the hero on the line to its goal.
Exact towards(Exact from, Point goal, double stride) {
    // Zero also stands for a goal straight above or below. In either case x is kept, which avoids
    // a division by zero.
    const double slope = goal.x == from.x ? 0 : (goal.y - from.y) / (goal.x - from.x);
    const double y = goal.y >= from.y ? from.y + stride : from.y - stride;
    // From (100, 100) to (200, 300) the slope is 2, and a stride of 28.4 leads to (114.2, 128.4).
    return {slope == 0 ? from.x : (y - (from.y - slope * from.x)) / slope, y};
}

/// Along the bottom to the nearer wall, then up that wall.
Exact meander(Exact from, Exact next, double stride, double offset) {
    if (from.y < 180 - offset) {
        // Close to a wall the plain step stands, so the hero stops hugging the bottom and starts
        // to climb.
        if (from.x < 50 || from.x > 270) return next;
        if (from.x == 160) {
            const int side = draw::below(2) == 1 ? 1 : -1;
            next.x += side * draw::below(60);
        } else {
            next.x = from.x < 160 ? driftLeft(next.x, 60) : driftRight(next.x, 60);
        }
        // Takes back the stride that `towards` added, so the hero stays at its height while it
        // makes for the wall. The goal here is the stairs, which lie above.
        next.y -= stride;
    } else if (from.y < 260 - offset) {
        next.x = from.x > 160 ? driftRight(next.x, 30) : driftLeft(next.x, 30);
        next.y += draw::below(30);
    }
    return next;
}

}  // namespace

Point standingPoint(FloorPlan plan, bool high) {
    const float x = anyOf(kColumns);
    const float y = anyOf(plan.tall ? kTallRows : kShortRows);
    // `high` lifts low rows instead of drawing again: on a tall floor a row of 160 becomes 260,
    // while 300 stays.
    return {x, high ? std::max(y, plan.tall ? 260.f : 220.f) : y};
}

float landingX() {
    return anyOf(kColumns);
}

Point entryPoint(FloorPlan plan) {
    return {FloorPlan::width / 2 + anyOf(kEntryOffsets), plan.entryLine()};
}

HeroStep heroStep(const PathRules& rules, FloorPlan plan, const HeroView& hero) {
    const Exact from{hero.position.x, hero.position.y};
    const double stride = plan.height() / 20.0;
    const double offset = plan.tall ? rules.tallWanderOffset : 0;
    Exact next = towards(from, goalOf(rules, plan, hero), stride);

    const bool meanders = hero.movetype == MoveType::Meander;
    if (meanders && !rules.hunting) {
        // Bait ends the wandering, and the hero walks straight at it.
        if (!hero.bait) next = meander(from, next, stride, offset);
    } else if (hero.monster && (meanders || hero.movetype == MoveType::Dodge)) {
        next.x = jitter(next.x);
    } else if (hero.monster && hero.movetype == MoveType::Stalk) {
        next.x = jitter(next.x);
        // A stalking hero hangs back by a random amount, but the setback does not take it below
        // this floor line.
        next.y = std::max(140 - offset, next.y - draw::below(30));
    }

    // A step past a side wall gives up its sideways part and keeps its height. At x 300 with a
    // next x of 330, the hero stays at 300, still climbs and faces right.
    const bool onFloor = next.x >= 0 && next.x <= FloorPlan::width;
    return {.to = {static_cast<float>(onFloor ? next.x : from.x), static_cast<float>(next.y)},
            .facesLeft = next.x < from.x};
}

}  // namespace vexhold::combat
