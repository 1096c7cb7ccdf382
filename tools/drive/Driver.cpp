/*
 * Runs the game one frame at a time and turns test steps into touches and keys for the director.
 * All play goes through `frame`, which lets replies arrive, moves the clock, steps the game and
 * then checks what the frame did. The actions are built on `wait`, so a fault in any frame
 * surfaces as a `Failure` from the step that played it. `start` must come before anything that
 * plays a frame.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Deed.h"
#include "drive/SqlDice.h"
#include "drive/Stage.h"
#include "engine/Director.h"
#include "engine/system/Clock.h"
#include "engine/system/HttpClient.h"
#include "engine/system/Resources.h"
#include "engine/widgets/InputBox.h"

namespace vexhold::drive {
namespace {

using engine::director;
using engine::Point;

constexpr double kFrame = 1.0 / 60;
constexpr double kTapSeconds = 0.05;
constexpr double kSettleSeconds = 0.3;
constexpr float kShotPixelsPerPoint = 2;

long long framesIn(double seconds) {
    return std::llround(seconds / kFrame);
}

}  // namespace

void Driver::start(const desktop::GameOptions& options, std::unique_ptr<engine::Application> application) {
    // The previous game is torn down before the clock, the dice and the network mode are set up
    // for the next one.
    stop();
    engine::clock::set(engine::clock::now());
    // The seed comes from the stopped clock, so the same starting time brings the same rolls.
    seedSqlRandom(static_cast<std::uint64_t>(engine::clock::now()));
    // This precedes the game's construction, so that requests made during launch are covered too.
    engine::http::enterLockstep();
    game = std::make_unique<desktop::RunningGame>(options, std::move(application));
    frame();
}

void Driver::stop() {
    // The watcher and the leave to miss resources are kept, and still apply after another `start`.
    game.reset();
}

void Driver::frame() {
    if (!game) throw Failure("the game has not been launched");
    // What a test writes between frames prepares the save; the game's own changes are made in frames.
    deed::forgetStrays();
    // Replies come in before time moves, so a slow network cannot change the moment at which the
    // game sees them.
    engine::http::waitForReplies();
    engine::clock::advance(kFrame);
    // Time passes even while the director is not animating; only the step is left out.
    if (director().isAnimating()) director().step(static_cast<float>(kFrame));
    // The watcher comes before the checks, so it sees the frame that fails, and a resource it asks
    // for in vain counts against the same frame.
    if (afterFrame) afterFrame();
    checkSave();
    checkResources();
}

void Driver::checkSave() const {
    const auto& strays = deed::strays();
    if (strays.empty()) return;
    // The message is put together before the list is forgotten, because `strays` may refer to that
    // very list. Forgetting it keeps one fault from being reported again.
    const std::string message =
        fmt::format("the save was changed outside a deed on {}: {}", screen(), fmt::join(strays, "; "));
    deed::forgetStrays();
    throw Failure(message);
}

void Driver::checkResources() const {
    const auto& missing = engine::resources::missing();
    // While missing resources are allowed, the list is left as it is and not emptied.
    if (missingAllowed || missing.empty()) return;
    const std::string message = fmt::format("missing on {}: {}", screen(), fmt::join(missing, ", "));
    engine::resources::forgetMissing();
    throw Failure(message);
}

void Driver::wait(double seconds) {
    for (long long left = framesIn(seconds); left > 0; --left) frame();
}

// Plays no frame, so neither the watcher nor the checks run until the next one.
void Driver::skip(double seconds) {
    engine::http::waitForReplies();
    engine::clock::advance(seconds);
}

// Waits in two stages, first for the class and then for its transition. The second stage also ends
// if another screen takes over, and has the default limit of its own, so the whole wait can last
// longer than `limit`.
void Driver::until(const std::string& screenClass, double limit) {
    until(
        screenClass, [&] { return screen() == screenClass; }, limit);
    until("the end of the transition",
          [&] { return !director().isChangingScene() || screen() != screenClass; });
}

void Driver::until(const std::string& what, const std::function<bool()>& done, double limit) {
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // a limit of 0 still gets one test.
    for (long long left = framesIn(limit); !done(); --left) {
        if (left <= 0) {
            throw Failure(fmt::format("waited {} s in vain for {}; {} shows: {}", limit, what, screen(),
                                      fmt::join(stage::texts(), " | ")));
        }
        frame();
    }
}

void Driver::tap(Point at) {
    hold(at, kTapSeconds);
}

void Driver::hold(Point at, double seconds) {
    director().touchBegan(at);
    wait(seconds);
    director().touchEnded(at);
    wait(kSettleSeconds);
}

void Driver::drag(Point from, Point to, double seconds) {
    // At least one frame, so the finger moves even in a drag of no length and the division below
    // is never by zero.
    const long long frames = std::max(1LL, framesIn(seconds));
    director().touchBegan(from);
    for (long long done = 1; done <= frames; ++done) {
        // Half a second makes 30 moves; the first is already a thirtieth of the way along and the
        // last lands on `to`.
        director().touchMoved(from + (to - from) * (static_cast<float>(done) / static_cast<float>(frames)));
        frame();
    }
    director().touchEnded(to);
    wait(kSettleSeconds);
}

void Driver::press(const std::string& picture) {
    const engine::Node* node = stage::findPicture(picture);
    if (!node) {
        throw Failure(fmt::format("no {} to press; {} shows: {}", picture, screen(),
                                  fmt::join(stage::pictures(), " ")));
    }
    // The centre is worked out before any frame is played, as the node may be gone by the time the
    // touch ends. The touch goes to a place, not to the node.
    tap(node->worldBox().centre());
}

void Driver::type(const std::string& text) {
    engine::InputBox* box = director().focusedInput();
    if (!box) throw Failure("no box has the keyboard; tap one first");
    box->insert(text);
    wait(kSettleSeconds);
}

void Driver::back() {
    director().backKey();
    wait(kSettleSeconds);
}

void Driver::pause() {
    director().enterBackground();
}

void Driver::resume() {
    director().enterForeground();
    frame();
}

std::string Driver::screen() const {
    return director().screenName();
}

void Driver::shot(const std::string& file) {
    if (!director().saveScreenshot(file, kShotPixelsPerPoint)) throw Failure("cannot write " + file);
    // Drawing can ask for resources that no frame has asked for yet.
    checkResources();
}

}  // namespace vexhold::drive
