#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/actions/Action.h"

namespace engine {
struct Animation;
}

/// The actions. Each reads the node's state when its turn comes, not when it is made:
/// `bubble.runAction(act::sequence({act::delay(1), act::moveBy(0.5f, {0, 10}), act::removeSelf()}));`
namespace engine::act {

// Moves that run at the same time add up.
Action moveBy(float seconds, Point step);
Action moveTo(float seconds, Point target);
Action jumpBy(float seconds, Point step, float height, int jumps);
Action jumpTo(float seconds, Point target, float height, int jumps);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// Degrees, clockwise.
Action rotateBy(float seconds, float degrees);

/// From clear to opaque and the reverse, whatever the opacity was.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Off and on `times` times. Afterwards the node is as visible as it was before.
Action blink(float seconds, int times);
/// Crumbles a sprite away from its top right corner, in tiles of a grid laid over the window, and hides
/// its children.
Action fadeOutTiles(float seconds, int columns, int rows);

/// Shows each frame once on a sprite. Wrap it in `forever` for a loop. A null animation does nothing.
Action animate(Ref<const Animation> animation);
Action animate(Animation animation);

Action show();
Action hide();
Action delay(float seconds);
Action call(std::function<void()> callback);
/// Removes the node from its parent. Calls that follow it at once in a sequence are still made.
Action removeSelf();

/// One after another; time left over by one goes to the next.
Action sequence(std::vector<Action> steps);
/// All at once, until the longest is over.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

}  // namespace engine::act

/// Curves for `Action::eased`.
namespace engine::ease {

float exponentialOut(float t);
float backOut(float t);
float bounceOut(float t);
float elasticOut(float t);
float sineOut(float t);
Curve inOut(float rate);

}  // namespace engine::ease
