#include "shake/Deeds.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "engine/system/Clock.h"
#include "shake/Tripwire.h"

namespace vexhold::test {

namespace fs = std::filesystem;
using namespace engine;

namespace {

/// What the victim tells the test, in memory that they share.
struct Testimony {
    long steps = 0;
};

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
    const auto runVictim = [&](long fatalStep) {
        told = {};
        return runForked([&] {
            clock::set(beginning);
            powerOn();
            deed.reach();
            if (fatalStep == 0) replaceFolder(dataFolder("before"), dataFolder());
            tripwire::arm(fatalStep);
            deed.act();
            told.steps = tripwire::stepsTaken();
        });
    };
    const auto ledgerAt = [&](const fs::path& folder) {
        replaceFolder(dataFolder(), folder);
        clock::set(nextStart);
        return ledgerOfNextStart();
    };

    keepCopy();
    EXPECT_EQ(runVictim(0), 0) << "the deed itself failed";
    const long steps = told.steps;
    replaceFolder(dataFolder("after"), dataFolder());
    const Ledger before = ledgerAt(dataFolder("before"));
    const Ledger after = ledgerAt(dataFolder("after"));
    if (!deed.nextStartRepeatsIt) {
        EXPECT_FALSE(before == after) << what << " changed nothing: " << before.describe();
    }
    int swept = 0;
    for (long fatalStep = 1; fatalStep <= steps && !HasFailure(); ++fatalStep) {
        SCOPED_TRACE(fmt::format("{} killed at write {} of {}", what, fatalStep, steps));
        restoreCopy();
        const int status = runVictim(fatalStep);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        clock::set(nextStart);
        const Ledger found = ledgerOfNextStart();
        EXPECT_TRUE(found.isAmong({before, after}));
        ++swept;
    }
    tally(fmt::format("writes swept during {}", what), swept);
    if (!HasFailure())
        fmt::print("{}: {} writes swept, each gave the state before or after it\n", what, swept);
    return swept;
}

}  // namespace vexhold::test
