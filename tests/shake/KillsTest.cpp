#include <fmt/core.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

#include "core/DBFiles.h"
#include "drive/Monkey.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Resources.h"
#include "server/Server.h"
#include "shake/Shaken.h"
#include "shake/Tripwire.h"
#include "startup/Player.h"
#include "support/Moving.h"

namespace vexhold::test {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using testing::AnyOf;

/// What a game has been seen to store, and so must not lose. Each figure only ever rises.
struct Gains {
    int uid = 0;
    int heroesBeaten = 0;
    int encyclopedia = 0;
    int marks = 0;
    int downloads = 0;

    static Gains read() {
        auto file = playerFile();
        return {.uid = pref::uid.get(),
                .heroesBeaten = pref::delcnt.get(),
                .encyclopedia = file.number("SELECT count(*) FROM zukan_list"),
                .marks = file.number("SELECT count(*) FROM quest_list"),
                .downloads = file.number("SELECT count(*) FROM dl_data WHERE isDL = 1")};
    }
};

/// What the victim tells the test, in memory that they share.
struct Testimony {
    Gains stored;
    /// The clock and the writes made when the business was done.
    std::time_t time = 0;
    long steps = 0;
    /// How many writes had been made at each moment when the victim was at rest, between frames, and had
    /// just made one. A kill there leaves what the game holds then.
    std::array<long, 50'000> restPoints{};
    std::size_t rests = 0;
};

/// The game runs in a child process, its server with it, and is killed half-way through some business.
class Kills : public Shaken {
protected:
    /// For the victim to call between frames, when all that it has changed is flushed.
    void testify() {
        told->stored = Gains::read();
        noteRest();
    }

    /// Lets `business` run to its end once, and then kills it at random steps, each time on a fresh copy of
    /// the save. The next start of each wreck must find the ledger of a start from the moment of rest before
    /// the kill or from the one after it. `examine` sees the save as the kill left it.
    void killDuring(const char* what, int longKills, const std::function<void()>& business,
                    const std::function<void()>& examine) {
        keepCopy();
        const std::time_t beginning = clock::now();
        ASSERT_EQ(runVictim(0, business), 0);
        const long steps = told->steps;
        const std::vector<long> restPoints(told->restPoints.begin(), told->restPoints.begin() + told->rests);
        const std::time_t nextStart = told->time + 60;
        std::map<long, Ledger> atRest;
        // What a start finds after the game has come to rest at that write.
        const auto ledgerAtRest = [&](long rest) -> const Ledger& {
            if (!atRest.contains(rest)) {
                restoreCopy();
                clock::set(beginning);
                const int status = runVictim(rest + 1, business);
                EXPECT_TRUE(rest == steps ? status == 0 : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                    << "status " << status << " at rest after write " << rest;
                clock::set(nextStart);
                atRest[rest] = ledgerOfNextStart();
            }
            return atRest[rest];
        };
        const int kills = isLongForm() ? longKills : 2;
        for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
            // One from each stretch of the business.
            const long fatalStep = 1 + (kill * steps + static_cast<long>(below(steps))) / kills;
            SCOPED_TRACE(fmt::format("killed at step {} of {}", fatalStep, steps));
            restoreCopy();
            clock::set(beginning);
            const int status = runVictim(fatalStep, business);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
            // The next launch must meet the wreck as it lies, not as the examination has tidied it.
            fs::rename(dataFolder(), dataFolder("wreck"));
            fs::copy(dataFolder("wreck"), dataFolder(),
                     fs::copy_options::recursive | fs::copy_options::copy_symlinks);
            expectSoundSave();
            expectNothingLost();
            clock::set(nextStart);
            const Ledger found = ledgerOfNextStart();
            const auto after = std::ranges::lower_bound(restPoints, fatalStep);
            const long restBefore = after == restPoints.begin() ? 0 : *std::prev(after);
            const long restAfter = after == restPoints.end() ? steps : *after;
            EXPECT_TRUE(found.isAmong({ledgerAtRest(restBefore), ledgerAtRest(restAfter)}))
                << "at rest after writes " << restBefore << " and " << restAfter;
            fs::remove_all(dataFolder());
            fs::rename(dataFolder("wreck"), dataFolder());

            clock::set(nextStart);
            powerOn();
            examine();
            playToCastle();
            stop();
            expectSoundSave();
            expectWholeDownloads();
            tally(fmt::format("kills during {}", what));
            tally("kills");
        }
    }

    void submitSave() {
        playToCastle();
        nav::toRouter(Route::Settings);
        until("OtherLayer");
        press("titlebar25_1.png");
        press("titlebar26_1.png");
        moving::submit(*this);
        untilText("資料轉移登錄完成", 5);
    }

    void fetchSave(const std::string& id) {
        press(ui::kSkip);
        until("StartMenu");
        press("button15_1.png");
        moving::fetch(*this, id);
    }

    static std::string belongings() {
        return fmt::format("{}: level {}, {} monsters, {} traps", playerId(), pref::flagitious.get(),
                           DB::getMonsListALLData().size(), DB::getTrapListData(DB::kEveryFloor).size());
    }

    const Shared<Testimony> told;

private:
    void noteRest() {
        const long steps = tripwire::stepsTaken();
        if (told->rests > 0 && told->restPoints[told->rests - 1] == steps) return;
        if (told->rests == told->restPoints.size()) throw std::length_error("too many moments of rest");
        told->restPoints[told->rests++] = steps;
    }

    int runVictim(long fatalStep, const std::function<void()>& business) {
        told.get() = {};
        return runForked([&] {
            dice = diceOfVictim;
            tripwire::arm(fatalStep);
            watchFrames([this] { noteRest(); });
            business();
            told->steps = tripwire::stepsTaken();
            told->time = clock::now();
        });
    }

    void expectNothingLost() {
        const Gains found = Gains::read();
        if (told->stored.uid != 0) {
            EXPECT_EQ(found.uid, told->stored.uid);
        }
        EXPECT_GE(found.heroesBeaten, told->stored.heroesBeaten);
        EXPECT_GE(found.encyclopedia, told->stored.encyclopedia);
        EXPECT_GE(found.marks, told->stored.marks);
        EXPECT_GE(found.downloads, told->stored.downloads);
    }

    void expectWholeDownloads() {
        const fs::path offered = resources::root() / "download";
        for (const Download& file : DB::getdlDataList(DownloadState::Any)) {
            const fs::path sized = offered / (shortScreen ? "sd" : "hd") / file.filename;
            EXPECT_TRUE(files::read(files::writablePath(file.filename)) ==
                        files::read(fs::exists(sized) ? sized : offered / file.filename))
                << file.filename;
        }
    }

    const std::mt19937 diceOfVictim{dice()};
};

TEST_F(Kills, DuringPlay) {
    install(Progress::Middle);
    const auto play = [this] {
        startUp();
        playToCastle();
        for (int step = 0; step < 60; ++step) {
            drive::playMonkey(*this, dice(), 1);
            // A mark in each store, the second in a table that the game has no use for.
            {
                const GuardedWrite guard(Guard::Param);
                pref::delcnt.add(1);
            }
            playerFile().write("INSERT INTO quest_list (value) VALUES (?)", step);
            testify();
        }
    };
    killDuring("play", 20, play, [] {});
}

TEST_F(Kills, DuringTheFirstLaunchAndItsDownloads) {
    shortScreen = true;
    // The server's own first start would take most of the steps.
    desktop::startServer(folderOfServer());
    const auto firstLaunch = [this] {
        powerOn();
        while (screen() != "MainGameLayer") {
            headForCastle();
            testify();
        }
    };
    killDuring("the first launch and its downloads", 16, firstLaunch, [] {});
}

TEST_F(Kills, DuringTheSubmissionOfASave) {
    std::string before;
    install(Progress::Middle, [&] { before = belongings(); });
    const auto submission = [this] {
        startUp();
        testify();
        submitSave();
    };
    killDuring("a migration's submission", 4, submission, [&] {
        EXPECT_EQ(belongings(), before);
        submitSave();
    });
}

TEST_F(Kills, DuringTheFetchOfASaveOverAnother) {
    std::string id, incoming, resident;
    install(Progress::Middle);
    startUp();
    submitSave();
    id = playerId();
    incoming = belongings();
    stop();
    // A new phone, with another player on it, that reaches the same server.
    fs::rename(dataFolder(), dataFolder("old"));
    fs::create_directory(dataFolder());
    fs::rename(dataFolder("old") + "/server", folderOfServer());
    install(Progress::Early, [&] { resident = belongings(); });

    const auto fetch = [&] {
        powerOn();
        fetchSave(id);
        untilText("資料轉移完成", 5);
    };
    killDuring("a migration's fetch", 12, fetch, [&] {
        EXPECT_THAT(belongings(), AnyOf(resident, incoming));
        fetchSave(id);
        EXPECT_EQ(belongings(), incoming);
        stop();
        powerOn();
    });
}

}  // namespace
}  // namespace vexhold::test
