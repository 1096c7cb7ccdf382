/*
 * Plays the opening of a new game by touch: sign up, hire three monsters, place them, open the
 * castle and reach level two. One test then relaunches and expects the save to hold the same
 * figures; the other plays twice from the same clock time and expects equal results. Both compare
 * games through outcome().
 */
#include <gmock/gmock.h>

#include "core/DB.h"
#include "core/Pref.h"
#include "engine/system/Clock.h"
#include "support/Journey.h"

namespace vexhold {
namespace {

using namespace testing;
using engine::windowCentre;

constexpr engine::Point kNameBox{0, 60};

/// A new player's first minutes, from an empty data folder and by touches alone.
class FirstGame : public test::Journey {
protected:
    // Returns right after the start button, because the next screen depends on the save:
    // registration for a new player, the castle for a known one.
    void enter(const test::Device& device) {
        launch(device);
        press(kSkip);
        until("StartMenu");
        press("button_start.png");
    }

    void signUp() {
        until("StartRegLayer");
        tap(windowCentre() + kNameBox);
        type("小魔王");
        press(kSet);
        untilText("快起床啦");
        for (int page = 0; page < 3; ++page) tap(windowCentre());
        until("MainGameLayer");
    }

    void heed(const std::string& advice) {
        untilText(advice, 5);
        press(kOk);
    }

    void hireThree() {
        hireThreeAsTheAdvisorSays();
        press(kOk);
        press("menu_button1_2.png");
        until("MainGameLayer");
    }

    void placeThem() {
        heed("進行位置分配");
        // All three drags start at the same spot, as the next monster moves up once one is placed.
        drag(kFirstThumbnail, {160, 260});
        heed("按下[開閉]");
        drag(kFirstThumbnail, {90, 230});
        drag(kFirstThumbnail, {230, 230});
    }

    void playToLevelTwo(const test::Device& device) {
        enter(device);
        signUp();
        hireThree();
        placeThem();
        EXPECT_THAT(DB::getMonsListData(MonsStatus::NotDead, 1), SizeIs(3));
        // A new game starts with 1000G, so 300G have been spent by now.
        EXPECT_TRUE(showsText("700G"));
        tap(kOpenCloseTab);
        untilText("惡名Lv. 2");
        wait(0.5);
        press(kClose);
        heed("魔王級別上升");
    }

    /// Enough of the save to tell two games apart.
    static std::vector<int> outcome() {
        std::vector<int> figures{pref::point.get(), pref::exp.get()};
        for (const OwnedMonster& monster : DB::getMonsListALLData()) {
            figures.insert(figures.end(), {monster.monsterno, code(monster.personality), monster.hp});
        }
        return figures;
    }
};

TEST_F(FirstGame, TheTutorialLeadsToLevelTwoAndTheNextLaunchGoesOnFromThere) {
    // The second device has a name of its own and starts as a new player again.
    for (const test::Device& device : {test::Device{}, {.name = "short", .shortScreen = true}}) {
        playToLevelTwo(device);
        // Waiting for a further defeat shows that the fight resumes after the level's popup.
        const int beaten = pref::delcnt.get();
        until("the waves to go on", [beaten] { return pref::delcnt.get() > beaten; });

        const std::vector<int> saved = outcome();
        enter(device);
        until("MainGameLayer");
        EXPECT_EQ(outcome(), saved);
        EXPECT_TRUE(showsText("魔王小魔王") && showsText(DB::getFlagitiousData(2).comment));
        EXPECT_FALSE(showsPicture("jii01_1.png"));
    }
}

TEST_F(FirstGame, TheSameTouchesAtTheSameTimeGiveTheSameGame) {
    const std::time_t start = engine::clock::now();
    const auto playOn = [&](const std::string& name) {
        stop();
        // Set back while the game is stopped, so that both games begin at the same second.
        engine::clock::set(start);
        playToLevelTwo({.name = name});
        return outcome();
    };
    const std::vector<int> first = playOn("first");
    EXPECT_EQ(playOn("second"), first);
}

}  // namespace
}  // namespace vexhold
