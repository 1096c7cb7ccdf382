#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/RunningGame.h"
#include "engine/Geometry.h"

namespace vexhold::drive {

/// A step that could not be carried out, or a resource that the game asked for in vain.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game without a window, as fast as it can, and only through real touches. Time passes at
/// 60 frames a second on the engine's clock, which stands still while a request is in flight, so the same
/// steps from the same starting time always give the same game. Whatever goes wrong throws a `Failure`.
class Driver {
public:
    /// Launches `application` and plays its first frame. The clock stops where it stands: set it first.
    void start(const desktop::GameOptions& options, std::unique_ptr<engine::Application> application);
    /// Ends the game as closing its window would.
    void stop();

    void wait(double seconds);
    /// Moves the calendar without playing.
    void skip(double seconds);
    /// Plays until the screen of that class is on stage and takes touches.
    void until(const std::string& screenClass, double limit = 120);
    /// Plays until `done` holds; `what` names it in the failure.
    void until(const std::string& what, const std::function<bool()>& done, double limit = 120);

    // Each of these then plays 0.3 s.
    void tap(engine::Point at);
    void hold(engine::Point at, double seconds);
    void drag(engine::Point from, engine::Point to, double seconds = 0.5);
    /// Taps the centre of the topmost node in view that shows the picture.
    void press(const std::string& picture);
    /// Types into the box that has the keyboard.
    void type(const std::string& text);
    void back();

    void pause();
    void resume();

    /// The class of the screen on stage; empty once the game has quit.
    std::string screen() const;
    /// Saves a PNG with two pixels a point.
    void shot(const std::string& file);

    /// Has `watcher` called at the end of every frame, to draw it or time it.
    void watchFrames(std::function<void()> watcher) { afterFrame = std::move(watcher); }

    /// Lets the game go on when a resource is missing, for a test of just that.
    void allowMissingResources() { missingAllowed = true; }

protected:
    void checkResources() const;

private:
    void frame();
    /// Fails on a change to the save made outside every deed during the frame.
    void checkSave() const;

    std::unique_ptr<desktop::RunningGame> game;
    std::function<void()> afterFrame;
    bool missingAllowed = false;
};

}  // namespace vexhold::drive
