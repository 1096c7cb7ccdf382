/*
 * Runs the driver's text commands on small screens built here and checks what they press, report
 * and refuse. A script goes through run(), which returns the answers of its reading commands as a
 * list and throws drive::Failure for a line that can't be carried out. SampleScreen notes the name
 * of each button pressed, so a script can be compared with its effect. The later tests cover the
 * watch kept on resources and on changes to the save, the random monkey, and switching between
 * devices.
 */
#include <gmock/gmock.h>

#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/Pref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Files.h"
#include "engine/widgets/InputBox.h"
#include "engine/widgets/Menu.h"
#include "support/Journey.h"

namespace vexhold {

/// A yes and a no button, a hidden and a far-away twin of the first, a label and a text box.
class SampleScreen : public engine::Layer {
public:
    explicit SampleScreen(const std::string& caption) {
        const auto button = [this](const char* picture, engine::Point at, const char* name) {
            auto item =
                engine::MenuItem::create(picture, picture, [this, name] { pressed.emplace_back(name); });
            item->setPosition(at);
            return item;
        };
        // The menu's origin is the middle of the 320 by 568 screen, (160, 284). The yes button is
        // thus at (90, 284) and the no button at (230, 284), while the far one, at x = 1060, is
        // out of view. A press by picture has to pass over both twins.
        auto hidden = button("button01_1.png", {0, -100}, "hidden");
        hidden->setVisible(false);
        add(engine::Menu::create({button("button01_1.png", {-70, 0}, "yes"),
                                  button("button02_1.png", {70, 0}, "no"), hidden,
                                  button("button01_1.png", {900, 0}, "far")}));
        add(engine::Label::create(caption, {}), {.at = engine::Point{160, 400}});
        add(engine::InputBox::create({186, 30}, "nyuryoku.png"), {.at = engine::Point{160, 100}});
    }

    std::vector<std::string> pressed;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Driver : public test::Journey {
protected:
    Driver() { begin(); }
};

TEST_F(Driver, ActsOnAndReportsWhatIsInView) {
    const auto& sample = open<SampleScreen>("two\nlines");
    // The press finds yes and the hold at (230, 284) hits no. The drag starts on yes but lets go
    // at y = 500, off the button, so it presses nothing. The tap puts the text box in focus, which
    // type needs.
    const auto answers = run(R"(
        # comments and blank lines are skipped

        until SampleScreen
        press button01_1.png
        hold 230 284 1
        drag 90 284 90 500
        tap 160 100
        type 魔王 one
        screen
        texts
        pictures
        pref point
        pref isSound
        shot )" + dataFolder() +
                             "/a shot.png");
    EXPECT_THAT(sample.pressed, ElementsAre("yes", "no"));
    // The answers come in the order of the commands. A line break is written as a backslash and an
    // n, so each answer stays on one line, and neither twin is reported.
    EXPECT_THAT(answers, ElementsAre("SampleScreen", "two\\nlines", "魔王 one", "button01_1.png",
                                     "button02_1.png", "1000", "1"));
    // The path has a space in it, so shot must take the rest of its line as one name.
    EXPECT_THAT(engine::files::read(dataFolder() + "/a shot.png").value_or(""),
                testing::StartsWith("\x89PNG"));
}

/// Takes every touch before the buttons do, as a dialog does.
class Cover : public engine::Layer {
public:
    Cover() {
        // A lower number is asked first, so this layer is offered a touch before a menu of default
        // priority.
        setTouchPriority(engine::Menu::kDefaultPriority - 1);
        setTouchEnabled(true);
    }
    bool onTouchBegan(const engine::Touch&) override { return true; }
};

TEST_F(Driver, LaysOutWhatIsInViewAndWhatATouchThereWouldPress) {
    auto& sample = open<SampleScreen>("two\nlines");
    // Positions are lower left corners: the button centred on (90, 284) and 76 by 32 in size
    // starts at (52, 268).
    EXPECT_THAT(run("layout"), ElementsAre("button01_1.png 52 268 76 32 3 pressable",
                                           "button02_1.png 192 268 76 32 5 pressable",
                                           "\"two\\nlines\" 146.848 385.6 26.304 28.8 7"));
    // Under the cover both buttons are still listed but no longer pressable. The added sprite
    // shows a button's picture without being one.
    sample.add(engine::make<Cover>())
        .add(engine::Sprite::create("button02_1.png"), {.at = engine::Point{90, 400}});
    EXPECT_THAT(run("layout"),
                ElementsAre("button01_1.png 52 268 76 32 3", "button02_1.png 192 268 76 32 5",
                            "\"two\\nlines\" 146.848 385.6 26.304 28.8 7", "button02_1.png 52 384 76 32 13"));
}

TEST_F(Driver, OnlyWaitingPlaysButTheCalendarAlwaysMoves) {
    bool fired = false;
    open<engine::Node>().after(5, [&fired] { fired = true; });
    // The timer sees only the last 4 of its 5 seconds, as neither the skip nor the paused wait
    // counts for it. The calendar moves by all of them: 3600 + 10 + 4 seconds from noon is
    // 13:00:14.
    run("skip 3600\npause\nwait 10\nresume\nwait 4");
    EXPECT_FALSE(fired);
    EXPECT_EQ(Common::nowDateStr(), "2026-03-10 13:00:14");
    run("wait 1");
    EXPECT_TRUE(fired);
}

TEST_F(Driver, ABadCommandFailsWithItsLineAndDoesNothing) {
    const auto& sample = open<SampleScreen>("");
    for (const std::string command :
         {"dance", "tap 90", "tap 90 284 1", "tap 90 x", "wait -1", "wait nan", "press bg.png",
          "type unheard", "until TitleLayer 1", "shot /nowhere/a.png"}) {
        EXPECT_THAT([&] { run("screen\n" + command); },
                    ThrowsMessage<drive::Failure>(HasSubstr("line 2 (" + command)));
    }
    EXPECT_TRUE(sample.pressed.empty());
}

TEST_F(Driver, AMissingResourceFails) {
    current().add(engine::Sprite::create("absent.png"));
    // The test asserts nothing about the picture itself; playing on is enough to make the driver
    // report it.
    EXPECT_THAT([&] { wait(1); }, ThrowsMessage<drive::Failure>(HasSubstr("absent.png")));
}

TEST_F(Driver, AChangeToTheSaveOutsideADeedFails) {
    // Runs the change from a timer inside a frame, where it counts as the game's doing and not as
    // the test's preparation.
    const auto changeInAFrame = [&](std::function<void()> change) {
        current().after(0, std::move(change));
        wait(1);
    };
    EXPECT_NO_THROW(changeInAFrame([] {
        // Covers changes to preferences and database alike for as long as it lives, here to the
        // end of the callback.
        const Deed deed;
        pref::firecnt.add(1);
        DB::delMonsList(1);
    }));
    EXPECT_THAT([&] { changeInAFrame([] { pref::firecnt.add(1); }); },
                ThrowsMessage<drive::Failure>(HasSubstr("outside a deed on Node: firecnt")));
    EXPECT_THAT([&] { changeInAFrame([] { DB::delMonsList(1); }); },
                ThrowsMessage<drive::Failure>(HasSubstr("DELETE FROM monster_list")));
    // The test's own preparation, between frames, is its business.
    DB::delMonsList(1);
    EXPECT_NO_THROW(wait(1));
}

TEST_F(Driver, TheMonkeyRepeatsItselfAndNeverConfirmsQuitting) {
    // Opens a fresh screen for each run and returns a copy of its presses, as the next run
    // replaces the screen.
    const auto pressesOn = [this](const std::string& caption) {
        const auto& sample = open<SampleScreen>(caption);
        run("monkey 7 60");
        return sample.pressed;
    };
    const auto first = pressesOn("caption");
    EXPECT_THAT(first, testing::IsSupersetOf({"yes", "no"}));
    // The same arguments on the same screen give the same presses, so a failure found this way can
    // be played again.
    EXPECT_EQ(pressesOn("caption"), first);
    EXPECT_THAT(pressesOn("退出遊戲嗎？"), testing::Each("no"));
}

TEST_F(Driver, DevicesKeepTheirOwnSavesAcrossLaunches) {
    const int first = pref::uid.get();
    begin({.name = "rival", .shortScreen = true});
    EXPECT_NE(pref::uid.get(), first);
    EXPECT_EQ(engine::windowSize().height, 480);
    // Without a name this returns to the device the fixture began with, and its user id is found
    // unchanged.
    begin();
    EXPECT_EQ(pref::uid.get(), first);
    EXPECT_EQ(pref::uname.get(), "player");
}

}  // namespace
}  // namespace vexhold
