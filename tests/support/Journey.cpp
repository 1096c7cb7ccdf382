/*
 * Runs the game for a test: the constructor fixes the time zone and clock, `launch` or `begin`
 * starts an app on a device's own data folder, and the destructor stops it and clears what the
 * test left in shared state. `launch` goes through the ordinary app, while `begin` swaps in one
 * without an intro and prepares the player and sheets. The remaining methods read the stage
 * through drive::stage, or wait, press and tap through the inherited driver.
 */
#include "support/Journey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "core/AppDelegate.h"
#include "core/Deed.h"
#include "core/Pref.h"
#include "drive/Script.h"
#include "drive/Stage.h"
#include "engine/system/Audio.h"
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"
#include "engine/system/Resources.h"
#include "server/Server.h"
#include "support/NewPlayer.h"

namespace vexhold::test {
namespace {

class LaunchWithoutIntro : public AppDelegate {
public:
    // Replaces the intro with a scene holding one bare node, so that `begin` has a running scene
    // on which to register the player and load sheets.
    bool onLaunch() override {
        chooseLayout();
        engine::director().replaceScene(engine::Scene::of<engine::Node>());
        return true;
    }
};

bool anyContains(const std::vector<std::string>& texts, const std::string& part) {
    return std::ranges::any_of(texts, [&](const auto& text) { return text.find(part) != std::string::npos; });
}

// The list of what is in view is attached to a success as well, which lets `pressText` borrow the
// message whatever the result.
testing::AssertionResult verdict(bool shown, const std::vector<std::string>& inView) {
    return testing::AssertionResult(shown)
           << fmt::format("{} shows: {}", engine::director().screenName(), fmt::join(inView, " | "));
}

}  // namespace

Journey::Journey() {
    // Away from Greenwich, so that local time mistaken for GMT shows.
    setenv("TZ", "<+08>-8", 1);
    tzset();
    // The start time is read as local time, so the zone must be set first: 12:00 here is 04:00
    // GMT.
    engine::clock::set(drive::parseLocalTime(kStartTime));
}

Journey::~Journey() {
    stop();
    try {
        checkResources();
    } catch (const drive::Failure& failure) {
        // An exception that left a destructor would end the whole test program, so a failed check
        // is turned into an ordinary test failure.
        ADD_FAILURE() << failure.what();
    }
    // This comes after the check, which would otherwise have nothing left to report, and keeps one
    // test's missing resources from being blamed on the next.
    engine::resources::forgetMissing();
    deed::forgetStrays();
    engine::clock::useSystemTime();
}

void Journey::launch(const Device& device) {
    start(optionsFor(device), std::make_unique<AppDelegate>());
}

void Journey::begin(const Device& device) {
    start(optionsFor(device), std::make_unique<LaunchWithoutIntro>());
    const std::string resolution = device.shortScreen ? "sd" : "hd";
    // A uid of 0 marks a data folder without a player. Beginning again with the same device name
    // in one test finds the uid set and keeps that player and the downloads.
    if (pref::uid.get() == 0) {
        registerNewPlayer(*this, device.name);
        installDownloads(*this, resolution);
    }
    loadEverySheet(resolution);
    checkResources();
}

void Journey::open(engine::Ref<engine::Scene> scene) {
    // Taken before the move below empties `scene`; it serves only to compare addresses.
    const engine::Scene* wanted = scene.get();
    engine::director().replaceScene(std::move(scene));
    until(
        "the scene to open", [wanted] { return engine::director().runningScene() == wanted; }, 1);
}

std::vector<std::string> Journey::run(const std::string& script) {
    std::vector<std::string> answers;
    std::istringstream lines(script);
    drive::runScript(*this, lines, [&answers](const std::string& line) { answers.push_back(line); });
    return answers;
}

std::vector<std::string> Journey::texts() {
    return drive::stage::texts();
}

std::vector<std::string> Journey::pictures() {
    return drive::stage::pictures();
}

testing::AssertionResult Journey::showsText(const std::string& part) {
    const auto inView = texts();
    return verdict(anyContains(inView, part), inView);
}

testing::AssertionResult Journey::showsPicture(const std::string& picture) {
    const auto inView = pictures();
    // A picture must match by its whole name, whereas a text need only contain the part asked for.
    return verdict(std::ranges::count(inView, picture) > 0, inView);
}

int Journey::timesHeard(const std::string& effect) {
    return static_cast<int>(std::ranges::count(engine::audio::recentEffects(), effect));
}

void Journey::untilText(const std::string& part, double limit) {
    until(
        part, [&] { return anyContains(texts(), part); }, limit);
}

void Journey::untilPicture(const std::string& picture, double limit) {
    until(
        picture, [&] { return drive::stage::findPicture(picture) != nullptr; }, limit);
}

void Journey::pressText(const std::string& part) {
    const engine::Node* label = drive::stage::findText(part);
    if (!label) throw drive::Failure(fmt::format("no {} to press; {}", part, showsText(part).message()));
    tapOn(*label);
}

void Journey::hireThreeAsTheAdvisorSays() {
    untilText("僱傭3名部下", 5);
    press(kOk);
    press("menu_button4_2.png");
    for (int hired = 0; hired < 3; ++hired) {
        until("ScoutLayer");
        press(kRankC);
        press(kYes);
        // The stamp shows that the hire has been revealed; only then is the close button pressed
        // and the next round begun.
        untilPicture(kStamp);
        press(kClose);
    }
    untilText("已經僱傭了3名", 5);
}

void Journey::tapOn(const engine::Node& node) {
    tap(node.worldBox().centre());
}

void Journey::skipTutorials() {
    for (const char* topic : {"1", "2", "3", "4", "5", "dead", "room", "mote", "hammer", "trap", "hunt",
                              "hunt2", "battle", "battle2", "worldbattle"}) {
        // The keys are joined from both parts, such as "tutorial1" or "tutorialhunt2".
        engine::preferences::setBool(std::string("tutorial") + topic, true);
    }
}

std::string Journey::dataFolder(const std::string& device) const {
    return folder.file("device-" + device);
}

const std::string& Journey::serverUrl() {
    // The server starts on first use and is then kept, so later launches and other devices in the
    // test reach the same one.
    if (!sharedServer) sharedServer = desktop::startServer(serverFolder());
    return sharedServer->url();
}

std::string Journey::serverFolder() const {
    return folder.file("server");
}

// A device with an address of its own never evaluates `serverUrl()`, so it does not cause the
// shared server to start.
desktop::GameOptions Journey::optionsFor(const Device& device) {
    return {.dataDir = dataFolder(device.name),
            .serverUrl = device.serverUrl.empty() ? serverUrl() : device.serverUrl,
            .shortScreen = device.shortScreen};
}

}  // namespace vexhold::test
