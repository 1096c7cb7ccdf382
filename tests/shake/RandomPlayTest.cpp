/*
 * Plays the game at random for one save and screen height at a time, and fails when a unit stays
 * occupied, no way leads back to the castle or the closed game's save is unsound. A pass launches
 * the game, plays one bout at the castle and one after each opening that the save allows, then
 * closes the game and examines its files. Bouts end at the castle, where the next opening starts.
 * Watch counts frames and visits meanwhile, and the fixture tallies them at its end.
 */
#include <fmt/format.h>

#include <filesystem>

#include "core/Pref.h"
#include "drive/Monkey.h"
#include "shake/Openings.h"
#include "shake/Shaken.h"
#include "shake/Watch.h"

namespace vexhold::test {
namespace {

/// No duel, catch, spell or walk lasts nearly as long.
constexpr int kLongestOccupation = 45;
constexpr int kFramesASecond = 60;
constexpr int kMostMovesToLeave = 600;

struct Start {
    const char* name;
    Progress progress;
    bool shortScreen;
};

/// Bouts of random play, each from an opening. Whatever state a bout leaves the game in, every unit must come
/// free again, and a finger must find the way back to the castle.
class RandomPlay : public Shaken, public testing::WithParamInterface<Start> {
protected:
    RandomPlay() { shortScreen = GetParam().shortScreen; }

    ~RandomPlay() override {
        // The game must close before the members go, because the callback that Watch posts points
        // at `watch`.
        stop();
        for (const auto& [name, count] : watch.visits()) tally("visits to " + name, count);
        for (const auto& [name, count] : stepsOn) tally("steps on " + name, count);
        tally("steps", steps);
        tally("frames played", watch.frame());
    }

    void switchOn() {
        // Watch posts to the director, so the game is launched first.
        powerOn();
        watch.start();
    }

    void step() {
        ++steps;
        ++stepsOn[screen()];
        // On average one step in 200 goes back and another one pauses the game, for a short or a
        // long absence.
        const std::size_t roll = below(200);
        if (roll == 0) back();
        if (roll == 1) {
            pause();
            skip(below(2) == 0 ? 20 : 4000);
            resume();
        }
        drive::playMonkey(*this, dice(), 1);
        if (steps % 50 == 0) draw();
        // The limit is 45 * 60 = 2700 frames. At frame 5000 a unit fails the test if nothing about
        // it has changed since frame 2300 or earlier.
        const std::string stuck = watch.occupiedSince(watch.frame() - kLongestOccupation * kFramesASecond);
        if (!stuck.empty()) throw drive::Failure(stuck + " is occupied for good on " + screen());
    }

    void bout() {
        const std::size_t length = isLongForm() ? 10 + below(80) : 12;
        for (std::size_t i = 0; i < length; ++i) step();
        // The frame is fixed here, so units that become occupied during the wait do not prolong
        // it.
        const long long now = watch.frame();
        until(
            "every unit to come free", [&] { return watch.occupiedSince(now).empty(); }, kLongestOccupation);
        leave();
    }

    /// The castle too must be left, and come again.
    void leave() {
        const auto arrivals = [this] {
            const auto castle = watch.visits().find("MainGameLayer");
            return castle == watch.visits().end() ? 0 : castle->second;
        };
        // Being at the castle is not enough: a further arrival must be counted, so a bout that
        // ends there still has to go out and return.
        const int before = arrivals();
        for (int move = 0; arrivals() == before || screen() != "MainGameLayer"; ++move) {
            if (move == kMostMovesToLeave)
                until(
                    "a way out", [] { return false; }, 0);
            // Random steps take turns with the direct way, which may repeat itself in vain. While
            // the question about quitting is up, only random steps are made, since headForCastle
            // presses any kYes it finds.
            move % 2 == 0 && !showsText("退出遊戲嗎") ? headForCastle() : step();
        }
        tally("ways out found");
    }

    Watch watch;
    std::map<std::string, int> stepsOn;
    int steps = 0;
};

TEST_P(RandomPlay, BreaksNothing) {
    const Progress progress = GetParam().progress;
    const int wanted = isLongForm() ? 2800 : 1;
    if (progress == Progress::Early) {
        SCOPED_TRACE("first launch");
        switchOn();
        bout();
        stop();
        // The first launch has left a save behind, which must not mix with the one installed next.
        std::filesystem::remove_all(dataFolder());
    }
    install(progress);
    do {
        switchOn();
        bout();
        // `turn` counts only openings that this save can reach. In the short form the tall screen
        // plays the 1st, 3rd and so on, the short one the 2nd, 4th and so on.
        for (int turn = 0; const Opening& opening : openings()) {
            // The short form shares the openings out between the two heights.
            if (progress < opening.needs || (!isLongForm() && ++turn % 2 == shortScreen)) continue;
            fmt::print("opening: {}, at step {}\n", opening.name, steps);
            opening.go(*this);
            bout();
        }
        stop();
        // Later passes go on with the same save, so damage would be carried along if it were not
        // looked for after each.
        expectSoundSave();
    } while (steps < wanted);
}

INSTANTIATE_TEST_SUITE_P(Shake, RandomPlay,
                         testing::Values(Start{"EarlyTall", Progress::Early, false},
                                         Start{"EarlyShort", Progress::Early, true},
                                         Start{"MiddleTall", Progress::Middle, false},
                                         Start{"MiddleShort", Progress::Middle, true},
                                         Start{"CompleteTall", Progress::Complete, false},
                                         Start{"CompleteShort", Progress::Complete, true}),
                         kByName);

}  // namespace
}  // namespace vexhold::test
