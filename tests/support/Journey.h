#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "engine/Director.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace vexhold::test {

/// Which phone the game starts on.
struct Device {
    /// Each name has a data folder of its own for the length of the test, and is the player's name in
    /// `begin`.
    std::string name = "player";
    bool shortScreen = false;
    /// Left empty, the stand-in server that all of the test's devices share.
    std::string serverUrl;
};

/// The fixture of screen tests and journeys: the real game, server and resources, played through the
/// `Driver`'s operations (`tap`, `press`, `wait`, `until`, `screen`...). A step that cannot be carried out
/// or a missing resource fails the test. tests/README.md has examples.
class Journey : public testing::Test, public drive::Driver {
public:
    /// Every test starts then, a Tuesday, in a time zone eight hours east of Greenwich.
    static constexpr char kStartTime[] = "2026-03-10 12:00:00";

    // Pictures and places that many screens share.
    static constexpr char kYes[] = "button01_1.png";
    static constexpr char kNo[] = "button02_1.png";
    static constexpr char kOk[] = "button03_1.png";
    static constexpr char kSend[] = "button06_1.png";
    static constexpr char kSet[] = "button07_1.png";
    static constexpr char kBack[] = "button08_1.png";
    static constexpr char kClose[] = "button09_1.png";
    static constexpr char kRevenge[] = "button11_1.png";
    static constexpr char kSkip[] = "button12_1.png";
    static constexpr char kCross[] = "button_close1.png";
    static constexpr char kCharmButton[] = "button_motestart.png";
    static constexpr char kResult[] = "ribbon3.png";
    /// The lottery's bars of rank C and of tickets, and the stamp on each monster that a hire reveals.
    static constexpr char kRankC[] = "titlebar16_1.png";
    static constexpr char kTickets[] = "titlebar13_1.png";
    static constexpr char kStamp[] = "gacha_saiyou.png";
    /// The shop's cheapest trap.
    static constexpr char kPit[] = "thumbnail_trap02.png";
    /// Over the strip: it lowers the strip, or starts the fight.
    static constexpr engine::Point kOpenCloseTab{270, 205};
    static constexpr engine::Point kFirstThumbnail{40, 148};

    Journey();
    ~Journey() override;

    /// Starts the game at its intro, as a player would, after ending the one that is running.
    void launch(const Device& device = {});

    /// The short cut: starts on an empty scene with every sheet loaded. A new device is first given a player
    /// who is registered with the server and has the first-run values and all downloads.
    void begin(const Device& device = {});

    /// Puts a scene on stage and plays until its entry has finished.
    void open(engine::Ref<engine::Scene> scene);

    /// The same for a new `Screen(args...)`. The reference is good while the screen is on stage.
    template <class Screen, class... Args>
    Screen& open(Args&&... args) {
        const auto screen = engine::make<Screen>(std::forward<Args>(args)...);
        open(engine::make<engine::Scene>(screen));
        return *screen;
    }

    /// The screen on stage, which must be a `Screen`.
    template <class Screen = engine::Node>
    Screen& current() const {
        const engine::Scene* scene = engine::director().runningScene();
        auto* found = dynamic_cast<Screen*>(scene ? scene->screen() : nullptr);
        if (!found) throw drive::Failure("the screen on stage is " + screen());
        return *found;
    }

    /// Runs commands of vexhold-drive, one a line, and returns their answers.
    std::vector<std::string> run(const std::string& script);

    // What is in view, the topmost last. A text matches any label that contains it.
    static std::vector<std::string> texts();
    static std::vector<std::string> pictures();
    static testing::AssertionResult showsText(const std::string& part);
    static testing::AssertionResult showsPicture(const std::string& picture);

    /// Among the effects played last.
    static int timesHeard(const std::string& effect);

    void untilText(const std::string& part, double limit = 120);
    void untilPicture(const std::string& picture, double limit = 120);
    void pressText(const std::string& part);
    /// Taps the node's centre.
    void tapOn(const engine::Node& node);

    /// From the castle's first lesson: hires three monsters at C級別, as the advisor asks, and waits for his
    /// thanks, which stay on view.
    void hireThreeAsTheAdvisorSays();

    /// Gives the player every tutorial as seen, so that none covers the screen under test.
    static void skipTutorials();

    std::string dataFolder(const std::string& device = "player") const;
    /// The shared server's address, and the folder of its state.
    const std::string& serverUrl();
    std::string serverFolder() const;

private:
    desktop::GameOptions optionsFor(const Device& device);

    TempFolder folder;
    std::unique_ptr<server::Server> sharedServer;
};

}  // namespace vexhold::test
