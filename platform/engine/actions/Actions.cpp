// The actions that change a node gradually.

#include "engine/actions/Actions.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/actions/ActionRun.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

/// Sets a node to how it is at a fraction of the way.
using Blender = std::function<void(float)>;

/// An action that asks `begin` for its blender when its turn comes.
Action tween(float seconds, std::function<Blender(Node&)> begin) {
    return Action([=](ActionRun& run, const Curve& curve) -> Action::Player {
        // `begin` runs here, when the action starts, so the blender captures the node as it is at
        // that moment. Each start gets its own elapsed time.
        return [seconds, curve, blend = begin(run.node), elapsed = 0.0](float step) mutable {
            elapsed += step;
            // An action of zero length is over on its first step, so the division below is not
            // reached with zero.
            const bool over = elapsed + kTimeTolerance >= seconds;
            const float t = over ? 1 : static_cast<float>(elapsed / seconds);
            // The curve is skipped at the end, so the node lands exactly on its target even if the
            // curve does not quite reach 1.
            blend(curve && !over ? curve(t) : t);
            // With 0.4 s elapsed of 0.5, a step of 0.25 gives back 0.15. The maximum covers an end
            // reached slightly early through the tolerance.
            return over ? std::optional(static_cast<float>(std::max(elapsed - seconds, 0.0))) : std::nullopt;
        };
    });
}

/// Leads the node along a path of offsets. Whatever else moves it meanwhile shifts the whole path.
Blender follow(Node& node, std::function<Point(float)> offsetAt) {
    return [&node, offsetAt, origin = node.position(), last = node.position()](float t) mutable {
        // Any difference from `last` was made by something else. If this path left x at 5 and
        // another action moved it to 8, the origin shifts by 3, which is how simultaneous moves
        // add up.
        origin = origin + (node.position() - last);
        last = origin + offsetAt(t);
        node.setPosition(last);
    };
}

Blender hop(Node& node, Point step, float height, int jumps) {
    return follow(node, [=](float t) {
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
        // A parabola for each jump, peaking at `height` when the phase is 0.5: with two jumps that
        // is at t = 0.25 and 0.75. At t = 1 the phase is 0, so the node lands. Zero jumps keep the
        // phase at 0, which gives the straight line the plain moves rely on.
        return step * t + Point{0, 4 * height * phase * (1 - phase)};
    });
}

Blender resize(Node& node, float toX, float toY) {
    return [&node, toX, toY, fromX = node.scaleX(), fromY = node.scaleY()](float t) {
        node.setScaleX(std::lerp(fromX, toX, t));
        node.setScaleY(std::lerp(fromY, toY, t));
    };
}

Blender turn(Node& node, float degrees) {
    // Sets the angle outright from the starting one, so unlike moves, two turns at the same time
    // do not add up: the one played last wins.
    return [&node, degrees, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
}

int mix(int from, int to, float t) {
    // A curve may overshoot the range 0 to 1. At t = 1.1, going from 0 to 255 would give 281,
    // which would wrap in an 8-bit colour channel.
    return std::clamp(static_cast<int>(std::lround(std::lerp(from, to, t))), 0, 255);
}

Blender fade(Node& node, int from, int to) {
    return [&node, from, to](float t) { node.setOpacity(mix(from, to, t)); };
}

}  // namespace

Action moveBy(float seconds, Point step) {
    return jumpBy(seconds, step, 0, 0);
}

Action moveTo(float seconds, Point target) {
    return jumpTo(seconds, target, 0, 0);
}

Action jumpBy(float seconds, Point step, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return hop(node, step, height, jumps); });
}

Action jumpTo(float seconds, Point target, float height, int jumps) {
    // The target becomes an offset when the action starts, so a move running alongside also shifts
    // where this one ends.
    return tween(seconds, [=](Node& node) { return hop(node, target - node.position(), height, jumps); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) { return resize(node, scaleX, scaleY); });
}

Action scaleBy(float seconds, float factor) {
    return tween(seconds,
                 [=](Node& node) { return resize(node, node.scaleX() * factor, node.scaleY() * factor); });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turn(node, degrees); });
}

Action fadeIn(float seconds) {
    return tween(seconds, [](Node& node) { return fade(node, 0, 255); });
}

Action fadeOut(float seconds) {
    return tween(seconds, [](Node& node) { return fade(node, 255, 0); });
}

Action tintTo(float seconds, Color to) {
    return tween(seconds, [=](Node& node) -> Blender {
        return [&node, to, from = node.color()](float t) {
            const auto channel = [t](int a, int b) { return static_cast<std::uint8_t>(mix(a, b, t)); };
            node.setColor({channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)});
        };
    });
}

Action blink(float seconds, int times) {
    return tween(seconds, [=](Node& node) -> Blender {
        return [&node, times, before = node.isVisible()](float t) {
            // Each blink is hidden for its first half and shown for its second. The last step
            // restores the visibility found at the start, since the remainder at t = 1 is 0 and
            // would leave the node hidden.
            node.setVisible(t == 1 ? before : std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

Action fadeOutTiles(float seconds, int columns, int rows) {
    return tween(seconds, [=](Node& node) -> Blender {
        for (const auto& child : node.children()) child->setVisible(false);
        // Counts below 1 are raised to 1 to keep the division valid. A window 320 wide with 16
        // columns gives tiles 20 wide.
        const Size tile(windowSize().width / std::max(columns, 1), windowSize().height / std::max(rows, 1));
        return [sprite = dynamic_cast<Sprite*>(&node), tile](float t) {
            if (sprite) sprite->setDissolve(t, tile);
        };
    });
}

Action animate(Ref<const Animation> animation) {
    // An empty animation must stop here: the clamp below would get an upper bound of -1, under its
    // lower one.
    if (!animation || animation->frames.empty()) return delay(0);
    const auto count = static_cast<float>(animation->frames.size());
    return tween(count * animation->secondsPerFrame, [=](Node& node) -> Blender {
        return [=, sprite = dynamic_cast<Sprite*>(&node), shown = -1](float t) mutable {
            // With four frames, t = 0.5 shows frame 2, and t = 1 would give 4, so it is held at 3.
            const auto frame = static_cast<int>(std::clamp(t * count, 0.0f, count - 1));
            // Starting `shown` at -1 makes the first frame count as a change; after that the
            // picture is set only when the frame differs. A node that is not a sprite just lets
            // the time pass.
            if (sprite && frame != shown) sprite->setPicture(animation->frames[frame]);
            shown = frame;
        };
    });
}

Action animate(Animation animation) {
    return animate(make<const Animation>(std::move(animation)));
}

Action delay(float seconds) {
    return tween(seconds, [](Node&) -> Blender { return [](float) {}; });
}

}  // namespace engine::act
