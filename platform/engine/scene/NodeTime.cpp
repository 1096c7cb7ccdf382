// A node's actions and timers. Any callback may start or stop any of them, so they are first marked as
// stopped and the loops that call them work on copies.

#include <algorithm>

#include "engine/actions/ActionRun.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Shared by all nodes and raised only by `play`.
std::uint64_t& currentFrame() {
    static std::uint64_t frame = 0;
    return frame;
}

}  // namespace

struct Node::Timer {
    TimerKey key;  ///< All zero for the nameless timers of `after`.
    double interval;
    bool repeats;
    std::function<void()> callback;
    // Actions and timers are skipped in the frame that started them, so they are not charged for
    // time before their start.
    std::uint64_t startFrame;
    double elapsed = 0;
    bool stopped = false;
};

void Node::runAction(Action action, int tag) {
    actions.push_back(std::make_shared<ActionRun>(ActionRun{*this, std::move(action), tag, currentFrame()}));
}

void Node::stopAllActions() {
    for (const auto& run : actions) run->stopped = true;
    actions.clear();
}

void Node::stopAction(int tag) {
    const auto found = std::ranges::find(actions, tag, &ActionRun::tag);
    if (found == actions.end()) return;
    (*found)->stopped = true;
    actions.erase(found);
}

int Node::runningActionCount() const {
    return static_cast<int>(actions.size());
}

Node::Timer* Node::findTimer(TimerKey key) const {
    const auto found = std::ranges::find(timers, key, &Timer::key);
    return found == timers.end() ? nullptr : found->get();
}

void Node::setTimer(TimerKey key, float interval, bool repeats, std::function<void()> callback) {
    // An all-zero key is never looked up, so each `after` call gets a timer of its own. A known
    // timer keeps its callback and elapsed time: with 0.4 seconds gone, a new interval of 0.3 is
    // due when it is next advanced.
    if (Timer* known = key == TimerKey{} ? nullptr : findTimer(key)) {
        known->interval = interval;
        return;
    }
    timers.push_back(
        std::make_shared<Timer>(Timer{key, interval, repeats, std::move(callback), currentFrame()}));
}

void Node::after(float delay, std::function<void()> callback) {
    setTimer({}, delay, false, std::move(callback));
}

void Node::clearTimer(TimerKey key) {
    Timer* timer = findTimer(key);
    if (!timer) return;
    timer->stopped = true;
    // Frees the timer unless a running loop still holds it in its copy, so `timer` must not be
    // used after this.
    std::erase_if(timers, [](const auto& each) { return each->stopped; });
}

void Node::unscheduleAll() {
    for (const auto& timer : timers) timer->stopped = true;
    timers.clear();
    updating = false;
}

void Node::stopEverything() {
    stopAllActions();
    unscheduleAll();
    for (const auto& kid : kids) kid->stopEverything();
}

// Lists parents before their children and looks below idle nodes too, since a descendant may have
// work.
void Node::collectActive(std::vector<Ref<Node>>& active) {
    for (const auto& kid : kids) {
        if (kid->updating || !kid->actions.empty() || !kid->timers.empty()) active.push_back(kid);
        if (!kid->kids.empty()) kid->collectActive(active);
    }
}

void Node::play(float seconds) {
    // Counting up first gives whatever a callback starts during this call the same frame number,
    // so it waits for the next one.
    const std::uint64_t frame = ++currentFrame();
    // The references keep every listed node alive through both passes. All actions run before the
    // first timer.
    std::vector<Ref<Node>> active{shared_from_this()};
    collectActive(active);
    for (const auto& node : active) node->advanceActions(seconds, frame);
    for (const auto& node : active) node->advanceTimers(seconds, frame);
}

void Node::advanceActions(float seconds, std::uint64_t frame) {
    for (const auto& run : std::vector(actions)) {
        // Asked again for each run, because the one before may have taken the node off stage.
        if (!onStage) return;
        if (run->stopped || run->startFrame == frame) continue;
        // The player is made at the first advance, not in `runAction`.
        if (!run->player) run->player = run->action.start(*run, {});
        // True means the action has finished. The copied list still holds the run, so it can be
        // read below.
        if (run->player(seconds)) std::erase(actions, run);
        if (run->removesNode) removeFromParent();
    }
}

void Node::advanceTimers(float seconds, std::uint64_t frame) {
    if (onStage && updating) update(seconds);
    for (const auto& timer : std::vector(timers)) {
        if (!onStage) return;
        if (timer->stopped || timer->startFrame == frame) continue;
        timer->elapsed += seconds;
        // Summed frame times are inexact; without the tolerance a timer could fire a frame late.
        if (timer->elapsed + kTimeTolerance < timer->interval) continue;
        // The remainder keeps the beat steady, but a long frame does not pile up calls.
        const double late = timer->elapsed - timer->interval;
        // With an interval of 0.5 and frames of 0.02, firing at 0.51 carries 0.01 over. After a
        // frame of 2 seconds the excess of 1.5 is dropped and one call is made. An interval of 0
        // always restarts from 0.
        timer->elapsed = late < std::min<double>(timer->interval, seconds) ? late : 0;
        // A one-time timer leaves the list before its callback, so a callback that schedules the
        // same member again gets a new timer instead of changing the spent one.
        if (!timer->repeats) std::erase(timers, timer);
        timer->callback();
    }
}

}  // namespace engine
