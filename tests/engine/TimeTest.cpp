/*
 * Checks how actions, easing curves, timers and scene changes behave as frames pass. Most
 * callbacks append to the fixture's log, and the tests advance time by frames or in one large step
 * and compare the result, so a missing entry counts as much as the order. Witness and Framer write
 * to the same log through a reference, so the list must outlive them.
 */
#include "engine/Stage.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Actions = Stage;

TEST_F(Actions, MovesAddUpAndASequenceHandsLeftoverTimeOn) {
    Node& node = screen->add(make<Node>());
    node.runAction(act::sequence({act::delay(0.25f), act::moveBy(0, {1, 0}), act::moveBy(1, {100, 0})}));
    node.runAction(act::jumpBy(1, {0, 8}, 10, 1));
    // After the delay 0.25 seconds are left: the instant move adds 1 and the next one a quarter of
    // 100, so x is 26. The jump is halfway, at half of 8 plus its full height of 10, so y is 14.
    director().step(0.5f);
    EXPECT_EQ(node.position(), Point(26, 14));
    director().step(5);
    EXPECT_EQ(node.position(), Point(101, 8));
    EXPECT_EQ(node.runningActionCount(), 0);
}

TEST_F(Actions, WaitOffStageAndOnlyPauseWithoutCleanUp) {
    const auto node = make<Node>();
    node->add(make<Node>()).runAction(act::sequence({act::delay(1), act::call(note("done"))}));
    play(2);
    screen->add(node);
    play(0.5);
    // This stops the node's own actions and not its child's, which has run for half of its second.
    // Removal without clean-up keeps that progress, so another 0.5 on stage completes it.
    node->stopAllActions();
    node->removeFromParent(false);
    play(2);
    EXPECT_THAT(events, IsEmpty());
    screen->add(node);
    play(0.5);
    EXPECT_THAT(events, ElementsAre("done"));

    node->children().front()->runAction(act::call(note("cleaned up")));
    // Removal with clean-up, the default, discards the action before it has run.
    node->removeFromParent();
    screen->add(node);
    play(1);
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(Actions, ACallbackMayStopOrRemoveItsOwnNode) {
    Node& stopped = screen->add(make<Node>());
    stopped.runAction(
        act::sequence({act::call([&] { stopped.stopAllActions(); }), act::call(note("never"))}));
    const Weak<Node> removed = weakTo(screen->add(make<Node>()));
    // The instant step after the removal still runs in the same frame, but the delay would need a
    // later one, which the node does not get.
    removed.lock()->runAction(act::sequence(
        {act::removeSelf(), act::call(note("at once")), act::delay(0.1f), act::call(note("never"))}));
    play(1);
    EXPECT_THAT(events, ElementsAre("at once"));
    EXPECT_TRUE(removed.expired());
}

TEST_F(Actions, LoopsKeepTheirBeatAndAnEmptyOneDoesNotHang) {
    // An empty action uses up no time, so repeating it until the step is spent would not end.
    screen->runAction(act::forever(act::spawn({})));
    // A beat is 6.6 frames. If leftover time were dropped, it would take 7, and 660 frames would
    // give 94 beats instead of 100.
    screen->runAction(act::forever(act::sequence({act::delay(0.11f), act::call(note("beat"))})));
    screen->runAction(
        act::sequence({act::repeat(act::blink(0.1f, 1), 3), act::rotateBy(1, 90).eased(ease::backOut)}));
    play(11);
    EXPECT_EQ(events.size(), 100);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->rotation(), 90);
}

TEST(Eases, RunFromNothingToAll) {
    for (const Curve& curve : std::vector<Curve>{ease::exponentialOut, ease::backOut, ease::bounceOut,
                                                 ease::elasticOut, ease::sineOut, ease::inOut(2)}) {
        EXPECT_NEAR(curve(0), 0, 1e-5);
        // Sampling just short of the end catches a curve that only jumps to 1 at the last moment.
        EXPECT_NEAR(curve(0.999f), 1, 0.01);
    }
}

struct Ticker : Node {
    void first() {
        if (++firsts == 3) unschedule(&Ticker::second);
    }
    void second() { ++seconds; }
    void once() {
        if (++onces < 2) scheduleOnce(&Ticker::once, 0.1f);
    }
    int firsts = 0, seconds = 0, onces = 0;
};

using Timers = Stage;

TEST_F(Timers, SchedulingAgainSetsTheIntervalAndUnschedulingHoldsAtOnce) {
    auto& ticker = screen->add(make<Ticker>());
    ticker.schedule(&Ticker::first, 9);
    ticker.schedule(&Ticker::second, 0.5f);
    ticker.scheduleOnce(&Ticker::once, 0.1f);
    ticker.after(1, note("after"));
    play(0.25);
    // The new interval counts the 0.25 seconds already waited, so the timer fires at 0.5, 1.0 and
    // so on up to 60, which is 120 times. Its third call, at 1.5, unschedules second before that
    // one's turn, leaving it at 2.
    ticker.schedule(&Ticker::first, 0.5f);
    // Timers are not actions, so the pending callback must survive this.
    ticker.stopAllActions();
    play(59.75);
    EXPECT_EQ(ticker.firsts, 120);
    EXPECT_EQ(ticker.seconds, 2);
    EXPECT_EQ(ticker.onces, 2);
    EXPECT_THAT(events, ElementsAre("after"));
}

class Witness : public Layer {
public:
    Witness(std::vector<std::string>& events, std::string name) : events(events), name(std::move(name)) {
        setTouchEnabled(true);
    }
    void onEnter() override {
        events.push_back(name + " enters");
        notifications::observe("news", *this, [this] { events.push_back(name + " hears"); });
    }
    void onEnterFinished() override { events.push_back(name + " is in"); }
    void onExit() override { events.push_back(name + " leaves"); }
    bool onTouchBegan(const Touch&) override {
        events.push_back(name + " touched");
        // A refused touch brings no move or end.
        return false;
    }

private:
    std::vector<std::string>& events;
    std::string name;
};

/// Notes where each frame of its scene's play begins and ends.
class Framer : public Layer {
public:
    explicit Framer(std::vector<std::string>& events) : events(events) {}
    void playFrame(const std::function<void()>& play) override {
        events.emplace_back("(");
        play();
        events.emplace_back(")");
    }

private:
    std::vector<std::string>& events;
};

using Scenes = Stage;

TEST_F(Scenes, ChangeAtTheNextFrameAndTheLastRequestWins) {
    director().replaceScene(Scene::of<Witness>(events, "a"));
    // This replaces the pending request, so the first scene is never entered.
    director().replaceScene(Scene::of<Witness>(events, "b"));
    EXPECT_THAT(events, IsEmpty());
    frame();
    EXPECT_EQ(director().screenName(), "Witness");
    director().quit();
    frame();
    EXPECT_TRUE(director().hasQuit());
    EXPECT_THAT(events, ElementsAre("b enters", "b is in", "b leaves"));
}

TEST_F(Scenes, ATransitionKeepsTouchesOutAndTheOldScreenDeaf) {
    director().replaceScene(Scene::of<Witness>(events, "a"));
    frame();
    const auto life = director().runningScene()->screen()->lifeToken();
    events.clear();

    director().replaceScene(Scene::of<Witness>(events, "b"), Transition::flip(1));
    // Halfway through, the old screen is already destroyed, the tap is lost and the news reaches
    // the new screen alone. After 1.1 seconds the transition is over and the second tap arrives.
    play(0.5);
    EXPECT_TRUE(life.expired());
    tap({1, 1});
    notifications::post("news");
    play(0.6);
    tap({1, 1});
    EXPECT_THAT(events, ElementsAre("a leaves", "b enters", "b hears", "b is in", "b touched"));
}

TEST_F(Scenes, TheScreenHoldsEachFrameOfItsScenesActionsAndTimers) {
    director().replaceScene(Scene::of<Framer>(events));
    frame();
    events.clear();
    Node& kid = director().runningScene()->add(make<Node>());
    kid.runAction(act::call(note("action")));
    kid.after(0, note("timer"));
    // Posted work runs before the screen's playFrame, even though it was queued last here.
    director().post(note("posted"));
    frame();
    EXPECT_THAT(events, ElementsAre("posted", "(", "action", "timer", ")"));
}

}  // namespace
}  // namespace engine::test
