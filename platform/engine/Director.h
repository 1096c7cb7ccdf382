#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/scene/Transition.h"

namespace engine {

class Display;
class InputBox;
class Scene;
class TouchDispatcher;

/// Runs the show: it owns the application and the scene on stage, advances them frame by frame and
/// passes the host's input on. Everything but `post` belongs to the main thread.
class Director {
public:
    Director();
    ~Director();

    // For the game.

    /// The design size is always wholly visible, letter-boxed in the host's frame.
    void setDesignSize(Size size) { design = size; }
    Size designSize() const { return design; }
    void setFrameInterval(double seconds) { interval = seconds; }
    double frameInterval() const { return interval; }

    /// Puts `next` on stage at the start of the next frame. The last request wins.
    void replaceScene(Ref<Scene> next, Transition transition = {});
    Scene* runningScene() const { return running.get(); }

    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }

    /// Ends the game at the next frame, after the scene has left the stage properly.
    void quit() { quitting = true; }

    /// Draws the running scene into a PNG file, with as many pixels a point as the pictures have
    /// unless told otherwise.
    bool saveScreenshot(const std::filesystem::path& file, float pixelsPerPoint = 0);

    /// Runs `task` on the main thread during the next frame. Any thread may call this.
    void post(std::function<void()> task);

    // For the host.

    /// Takes the application over and launches it.
    bool run(std::unique_ptr<Application> game);
    bool isLaunched() const { return application != nullptr; }
    void enterBackground();
    void enterForeground();

    /// One frame without drawing: the change of scene, posted tasks, actions, then timers.
    void step(float seconds);

    /// Draws the scene into the display's window. The host presents it.
    void draw();
    Display& display() { return *screen; }

    /// True once a `quit` has been carried out.
    bool hasQuit() const { return quitting && !running; }

    /// Takes the scene off the stage and forgets the application and everything cached, as if the
    /// process had ended. `run` may be called again afterwards.
    void shutDown();

    /// The finger, in design points (see `Display::toDesign`). A cancelled touch is reported as ended.
    void touchBegan(Point at);
    void touchMoved(Point at);
    void touchEnded(Point at);
    void backKey();

    /// The box that has the keyboard, if any.
    InputBox* focusedInput() const;

    /// Whether a change of scene is waiting or its transition is still playing.
    bool isChangingScene() const { return pending || outgoing; }

    /// The class name, without namespaces, of the layer that the running scene holds.
    std::string screenName() const;

    // For layers.

    TouchDispatcher& touches() { return *dispatcher; }
    void setFocusedInput(Weak<InputBox> box) { focus = std::move(box); }

private:
    /// Whether the running scene goes at the next frame.
    bool isLeaving() const { return pending || quitting; }
    bool takesInput() const;
    void changeScene();
    void leaveScene();
    void runPostedTasks();
    void advanceTransition(float seconds);
    /// The running scene's actions and timers, as its screen would have them played.
    void playScene(float seconds);
    void paint(Canvas& canvas);

    std::unique_ptr<Display> screen;
    std::unique_ptr<TouchDispatcher> dispatcher;
    std::unique_ptr<Application> application;
    Size design{320, 568};
    double interval = 1.0 / 60;
    bool animating = true;
    bool quitting = false;

    Ref<Scene> running;
    Ref<Scene> pending;
    Ref<Scene> outgoing;  ///< Has left the stage, but is still drawn by the transition.
    Transition pendingTransition;
    Transition transition;
    float transitionTime = 0;
    Weak<InputBox> focus;

    std::mutex tasksLock;
    std::vector<std::function<void()>> tasks;
};

Director& director();

inline Size windowSize() {
    return director().designSize();
}

inline Point windowCentre() {
    return windowSize().centre();
}

}  // namespace engine
