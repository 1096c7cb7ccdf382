// The actions that take no time, and those made of others.

#include <algorithm>

#include "engine/actions/ActionRun.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {

Action Action::eased(Curve curve) const {
    // The curve handed in from outside is ignored, so where eased actions are nested, the
    // innermost curve applies.
    return Action([inner = *this, curve](ActionRun& run, const Curve&) { return inner.start(run, curve); });
}

namespace act {
namespace {

Action instant(std::function<void(ActionRun&)> deed) {
    return Action([deed](ActionRun& run, const Curve&) -> Action::Player {
        // Keeps a reference to the run, which must therefore stay at its address for as long as
        // the player is used.
        return [&run, deed](float seconds) {
            deed(run);
            // Gives back the whole time, so the next action in a sequence starts within the same
            // frame.
            return seconds;
        };
    });
}

constexpr long kEndless = -1;

/// Plays `count` steps, going round the list as often as that takes.
Action chain(std::vector<Action> list, long count) {
    // Shared, so that starting or copying the action does not copy the steps.
    const auto steps = make<const std::vector<Action>>(std::move(list));
    return Action([=](ActionRun& run, const Curve& curve) -> Action::Player {
        return
            [=, &run, done = 0L, player = Action::Player()](float seconds) mutable -> std::optional<float> {
                while (done != count) {
                    const bool fresh = !player;
                    // A step is started only when its turn comes, and so sees what earlier ones
                    // did to the node. An empty sequence has a count of 0 and does not reach the
                    // modulo.
                    if (fresh) player = (*steps)[done % steps->size()].start(run, curve);
                    const auto left = player(seconds);
                    // The step just played may itself have stopped the run; nothing after it may
                    // then be played.
                    if (!left || run.stopped) return std::nullopt;
                    player = nullptr;
                    ++done;
                    // An endless loop of something that takes no time gets one turn a frame.
                    if (count == kEndless && fresh && *left >= seconds) return std::nullopt;
                    // A step with 0.1 s to go in a frame of 0.25 s leaves 0.15 s to the next one.
                    seconds = *left;
                }
                return seconds;
            };
    });
}

}  // namespace

Action show() {
    return instant([](ActionRun& run) { run.node.setVisible(true); });
}

Action hide() {
    return instant([](ActionRun& run) { run.node.setVisible(false); });
}

Action call(std::function<void()> callback) {
    return instant([callback](ActionRun&) { callback(); });
}

Action removeSelf() {
    // Only sets a mark, so the node is still in place for the steps that follow at once.
    return instant([](ActionRun& run) { run.removesNode = true; });
}

Action sequence(std::vector<Action> steps) {
    const auto count = static_cast<long>(steps.size());
    return chain(std::move(steps), count);
}

Action repeat(Action action, int times) {
    // A negative count must become 0, because -1 would mean an endless loop.
    return chain({std::move(action)}, std::max(times, 0));
}

Action forever(Action action) {
    return chain({std::move(action)}, kEndless);
}

Action spawn(std::vector<Action> parts) {
    return Action([parts](ActionRun& run, const Curve& curve) -> Action::Player {
        std::vector<Action::Player> players;
        // All parts start before any is played, so each reads the node as it was before the others
        // changed it.
        for (const Action& part : parts) players.push_back(part.start(run, curve));
        return [&run, players](float seconds) mutable -> std::optional<float> {
            float spare = seconds;
            for (auto player = players.begin(); player != players.end() && !run.stopped;) {
                const auto left = (*player)(seconds);
                // The longest part decides: if parts leave 0.15 s and 0.05 s, 0.05 s is passed on.
                // An unfinished part counts as 0, and with no parts the whole time is given back.
                spare = std::min(spare, left.value_or(0));
                player = left ? players.erase(player) : player + 1;
            }
            return players.empty() ? std::optional(spare) : std::nullopt;
        };
    });
}

}  // namespace act
}  // namespace engine
