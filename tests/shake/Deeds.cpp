#include "shake/Deeds.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/Director.h"
#include "engine/system/Clock.h"
#include "shake/Tripwire.h"

namespace vexhold::test {

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr char kSaveFailed[] = "保存失敗";
constexpr char kHub[] = "DummyLayer";
constexpr double kHubWithin = 2;

/// What the victim tells the test, in memory that they share.
struct Testimony {
    long steps = 0;
    /// Those of the steps that were the game's own, and not its server's.
    long ownSteps = 0;
    /// Whether the popup of a failed save was up when the deed ended, and the call that failed.
    bool toldOfFailure = false;
    std::array<char, 512> failedStep{};
    /// What kept the victim from playing on as a player would.
    std::array<char, 512> trouble{};
};

template <std::size_t size>
void tell(std::array<char, size>& into, const std::string& text) {
    std::snprintf(into.data(), size, "%s", text.c_str());
}

/// Thrown when the popup of a failed save comes up during the deed: a player answers it first, and the rest
/// of the deed's touches would only meet its shade.
struct ToldOfFailure {};
/// Thrown when the popup's OK has led to the hub.
struct AtTheHub {};

bool showsSaveFailed() {
    return std::ranges::count(Journey::texts(), kSaveFailed) > 0;
}

std::string trouble(const Testimony& told) {
    return told.trouble[0] ? fmt::format("; {}", told.trouble.data()) : "";
}

/// How many of the test's checks have failed so far.
int failures() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int count = 0;
    for (int part = 0; part < result.total_part_count(); ++part)
        count += result.GetTestPartResult(part).failed();
    return count;
}

void replaceFolder(const fs::path& target, const fs::path& source) {
    fs::remove_all(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

}  // namespace

int Deeds::sweep(std::string_view what, const Deed& deed) {
    const Shared<Testimony> shared;
    Testimony& told = shared.get();
    const std::time_t beginning = clock::now();
    const std::time_t nextStart = beginning + 600;
    const auto reach = [&] {
        clock::set(beginning);
        powerOn();
        deed.reach();
    };
    const auto runVictim = [&](long fatalStep) {
        told = {};
        return runForked([&] {
            reach();
            if (fatalStep == 0) {
                replaceFolder(dataFolder("before"), dataFolder());
                tripwire::armToFail(0, folderOfServer());
            } else {
                tripwire::arm(fatalStep);
            }
            deed.act();
            told.steps = tripwire::stepsTaken();
            told.ownSteps = tripwire::ownStepsTaken();
        });
    };
    // The game's own write number `failingStep` fails, and the victim goes on as a player would: if the popup
    // is up, it answers it, and closes the game once the OK has led to the hub, or has closed the popup where
    // it stands. The castle is left to the next start: its arrival draws by the clock, and would store other
    // heroes than the start before the deed.
    const auto runFailingVictim = [&](long failingStep) {
        told = {};
        return runForked([&] {
            reach();
            bool acting = true;
            watchFrames([&] {
                if (acting && showsSaveFailed()) throw ToldOfFailure();
                if (!acting && screen() == kHub) throw AtTheHub();
            });
            tripwire::armToFail(failingStep, folderOfServer());
            try {
                deed.act();
            } catch (const ToldOfFailure&) {
            } catch (const drive::Failure& failure) {
                tell(told.trouble, fmt::format("the deed went no further: {}", failure.what()));
            }
            acting = false;
            tell(told.failedStep, tripwire::failedStep());
            // Without the popup it stops where the deed did, as the victim whose save is the state after it.
            told.toldOfFailure = showsSaveFailed();
            if (!told.toldOfFailure) return;
            try {
                // As a player would, once the screen under it stands still.
                until("the end of the transition", [] { return !engine::director().isChangingScene(); });
                press(kOk);
                // Its OK closes it where it stands when the deed was kept without its preference file.
                wait(kHubWithin);
            } catch (const AtTheHub&) {
            } catch (const drive::Failure& failure) {
                tell(told.trouble, fmt::format("{}{}the game went no further: {}", told.trouble.data(),
                                               told.trouble[0] ? "; " : "", failure.what()));
                throw;
            }
            watchFrames({});
            stop();
        });
    };
    // The failed step, with its file named from the data folder.
    const auto failedCall = [&] {
        std::string step = told.failedStep[0] ? told.failedStep.data() : "but none did";
        std::error_code error;
        for (const std::string& folder : {dataFolder(), fs::weakly_canonical(dataFolder(), error).string()}) {
            if (const auto at = step.find(folder + "/"); at != std::string::npos)
                step.erase(at, folder.size() + 1);
        }
        return step;
    };
    const auto ledgerAt = [&](const fs::path& folder) {
        replaceFolder(dataFolder(), folder);
        clock::set(nextStart);
        return ledgerOfNextStart();
    };

    keepCopy();
    EXPECT_EQ(runVictim(0), 0) << "the deed itself failed";
    const long steps = told.steps;
    const long ownSteps = told.ownSteps;
    replaceFolder(dataFolder("after"), dataFolder());
    const Ledger before = ledgerAt(dataFolder("before"));
    const Ledger after = ledgerAt(dataFolder("after"));
    if (!deed.nextStartRepeatsIt) {
        EXPECT_FALSE(before == after) << what << " changed nothing: " << before.describe();
    }
    const std::vector<Ledger> seen = before == after ? std::vector{before} : std::vector{before, after};
    const int earlier = failures();
    int swept = 0;
    for (long fatalStep = 1; fatalStep <= steps && failures() == earlier; ++fatalStep) {
        SCOPED_TRACE(fmt::format("{} killed at write {} of {}", what, fatalStep, steps));
        restoreCopy();
        const int status = runVictim(fatalStep);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        clock::set(nextStart);
        const Ledger found = ledgerOfNextStart();
        EXPECT_TRUE(found.isAmong(seen));
        ++swept;
    }
    tally(fmt::format("writes swept during {}", what), swept);
    if (failures() == earlier)
        fmt::print("{}: {} writes swept, each gave the state before or after it\n", what, swept);

    // Each of the game's writes fails in turn, whatever the others gave, so that a failure names all of them.
    int failed = 0;
    int undone = 0;
    int wrong = 0;
    for (long failingStep = 1; failingStep <= ownSteps; ++failingStep) {
        restoreCopy();
        const int status = runFailingVictim(failingStep);
        const int atStart = failures();
        SCOPED_TRACE(
            fmt::format("{} with write {} of {} failed, {}", what, failingStep, ownSteps, failedCall()));
        EXPECT_EQ(status, 0) << told.trouble.data();
        EXPECT_TRUE(told.failedStep[0]) << "no write failed: the game made fewer than when none did";
        clock::set(nextStart);
        const Ledger found = ledgerOfNextStart();
        ++failed;
        if (found == after) {
            // Whatever the popup said, the deed was kept.
        } else if (found == before && told.toldOfFailure) {
            ++undone;
        } else if (found == before) {
            ADD_FAILURE() << "undone without the popup of a failed save: " << found.describe()
                          << trouble(told);
        } else {
            ADD_FAILURE() << "neither the state before nor after it, "
                          << (told.toldOfFailure ? "with" : "without") << " the popup of a failed save; "
                          << found.isAmong(seen).message() << trouble(told);
        }
        wrong += failures() > atStart;
    }
    tally(fmt::format("writes failed during {}", what), failed);
    if (wrong == 0) {
        fmt::print(
            "{}: {} writes failed one at a time, each gave the state after it, or before it with the popup "
            "({} times)\n",
            what, failed, undone);
    } else {
        fmt::print(
            "{}: {} of {} writes failed one at a time gave neither the state after it nor, with the popup, "
            "the state before\n",
            what, wrong, failed);
    }
    return swept;
}

}  // namespace vexhold::test
