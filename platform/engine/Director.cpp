/*
 * Drives the game frame by frame: `step` changes the scene, runs posted tasks, advances the
 * transition and plays the scene, and `draw` paints the result. A requested scene waits in
 * `pending`, moves to `running` at the next animated step, and may linger in `outgoing` while a
 * transition still draws it. Input is let through according to those same three fields. Only the
 * task list is guarded by a lock.
 */
#include "engine/Director.h"

#include <cxxabi.h>

#include <cstdlib>
#include <utility>

#include "engine/render/Display.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/widgets/InputBox.h"

namespace engine {

Director& director() {
    // Never destroyed: worker threads may still post to it while the process ends.
    static auto* const instance = new Director;
    return *instance;
}

Director::Director() : screen(std::make_unique<Display>()), dispatcher(std::make_unique<TouchDispatcher>()) {}

Director::~Director() = default;

bool Director::run(std::unique_ptr<Application> game) {
    application = std::move(game);
    quitting = false;
    return application->onLaunch();
}

void Director::enterBackground() {
    if (application) application->onEnterBackground();
}

void Director::enterForeground() {
    if (application) application->onEnterForeground();
}

// The scene leaves while the application still exists, so its exit code can rely on it. The flags
// are reset last, so that a later `run` starts animated and not quitting.
void Director::shutDown() {
    leaveScene();
    pending.reset();
    application.reset();
    {
        const std::lock_guard lock(tasksLock);
        tasks.clear();
    }
    Node::releaseRemoved();
    pictures::clear();
    animating = true;
    quitting = false;
}

void Director::replaceScene(Ref<Scene> next, Transition how) {
    if (!next) return;
    pending = std::move(next);
    pendingTransition = how;
}

// Drops a transition that is still playing even if nothing is running. `running` stays set during
// `exit`, so code called from there still finds its scene.
void Director::leaveScene() {
    outgoing.reset();
    if (!running) return;
    running->exit();
    running->stopEverything();
    running.reset();
}

void Director::changeScene() {
    // Emptied before any scene code runs, so a `replaceScene` called from `exit` or `enter` is
    // kept for the next frame.
    const Ref<Scene> next = std::exchange(pending, nullptr);
    // This handle keeps the old scene alive after `leaveScene` lets go of it. It is null for the
    // first scene, which therefore finishes entering at once whatever the transition.
    const Ref<Scene> previous = running;
    transition = pendingTransition;
    transitionTime = 0;

    leaveScene();
    running = next;
    if (transition.kind != Transition::Kind::Cut) outgoing = previous;
    running->enter();
    if (!outgoing) running->finishEntering();
}

void Director::advanceTransition(float seconds) {
    if (!outgoing) return;
    // The frame that changed the scene counts too: with steps of 0.25 s, a transition of 0.5 s
    // ends in the second one.
    transitionTime += seconds;
    if (transitionTime < transition.seconds) return;
    outgoing.reset();
    running->finishEntering();
}

void Director::post(std::function<void()> task) {
    const std::lock_guard lock(tasksLock);
    tasks.push_back(std::move(task));
}

void Director::runPostedTasks() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(tasksLock);
        // Taking the list out lets tasks run without the lock. A task that calls `post` would
        // otherwise block on it; its new task runs in a later frame.
        due.swap(tasks);
    }
    for (const auto& task : due) task();
}

void Director::step(float seconds) {
    // Quitting wins over a waiting scene and works even while animation is stopped. Posted tasks,
    // in contrast, wait until it starts again.
    if (quitting) {
        leaveScene();
        pending.reset();
    } else if (animating) {
        if (pending) changeScene();
        runPostedTasks();
        advanceTransition(seconds);
        if (running) playScene(seconds);
    }
    Node::releaseRemoved();
}

void Director::paint(Canvas& canvas) {
    if (outgoing) {
        transition.draw(canvas, *outgoing, *running, transitionTime / transition.seconds);
    } else if (running) {
        running->render(canvas, {});
    }
}

void Director::playScene(float seconds) {
    const auto play = [this, seconds] { running->play(seconds); };
    // A screen that is a layer receives the playing as a callback and so wraps it; otherwise the
    // scene is played directly.
    if (auto* screen = dynamic_cast<Layer*>(running->screen())) {
        screen->playFrame(play);
    } else {
        play();
    }
}

void Director::draw() {
    screen->drawFrame([this](Canvas& canvas) { paint(canvas); });
}

bool Director::saveScreenshot(const std::filesystem::path& file, float pixelsPerPoint) {
    if (pixelsPerPoint <= 0) pixelsPerPoint = pictures::contentScale();
    return screen->savePng(file, pixelsPerPoint, [this](Canvas& canvas) { paint(canvas); });
}

bool Director::takesInput() const {
    return running && animating && !isLeaving() && !outgoing;
}

void Director::touchBegan(Point at) {
    if (takesInput()) dispatcher->began(at);
}

void Director::touchMoved(Point at) {
    // Looser than for a new touch: a finger already down is still followed while animation is
    // stopped.
    if (!isLeaving()) dispatcher->moved(at);
}

void Director::touchEnded(Point at) {
    // A button still held must not overrule the change of scene that was asked for meanwhile.
    if (!isLeaving()) dispatcher->ended(at);
}

void Director::backKey() {
    if (!takesInput()) return;
    // Listeners are collected first because a handler may change the tree being visited. The
    // handles keep them alive, and the stage check skips those an earlier handler has removed.
    std::vector<Ref<Layer>> listeners;
    running->visitVisible([&](Node& node) {
        auto* layer = dynamic_cast<Layer*>(&node);
        if (layer && layer->backKeyEnabled) listeners.push_back(refTo(*layer));
    });
    for (const auto& layer : listeners) {
        if (layer->isOnStage()) layer->onBackKey();
    }
}

InputBox* Director::focusedInput() const {
    return focus.lock().get();
}

std::string Director::screenName() const {
    const Node* layer = running ? running->screen() : nullptr;
    if (!layer) return {};
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeid(*layer).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : "";
    // "game::Title" gives "Title". Without a colon, `rfind` gives npos, which wraps to 0 when 1 is
    // added, so the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
