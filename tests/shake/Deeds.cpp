#include "shake/Deeds.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/DBFiles.h"
#include "core/Pref.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "shake/Tripwire.h"

namespace vexhold::test {

namespace fs = std::filesystem;
using namespace engine;

namespace {

const pref::Int kCountedKeys[] = {
    pref::point,       pref::exp,     pref::flagitious,   pref::rticket,     pref::stockpoint,
    pref::stockexp,    pref::deposit, pref::battlelistno, pref::battlepoint, pref::battleexp,
    pref::king17check, pref::delcnt,  pref::monsbox,      pref::trapbox,     pref::maxfloor,
};
const pref::Bool kCountedFlags[] = {pref::mons98, pref::mons99, pref::isHunt, pref::isBattle};

constexpr std::pair<const char*, const char*> kCountedRows[] = {
    {"monsters", "SELECT count(*) FROM monster_list"},
    {"monsters' hit points", "SELECT total(hp) FROM monster_list"},
    {"monsters at rest", "SELECT count(*) FROM monster_list WHERE status = 0"},
    {"traps", "SELECT count(*) FROM trap_list"},
    {"soldiers", "SELECT count(*) FROM brainwashing_list"},
    {"soldiers away", "SELECT count(*) FROM brainwashing_list WHERE status != 0"},
    {"hammers", "SELECT total(num) FROM item_list"},
    {"costumes", "SELECT count(*) FROM king_list"},
    {"encyclopedia", "SELECT count(*) FROM zukan_list"},
    {"raid records", "SELECT count(*) FROM aggression_recode"},
    {"defence records", "SELECT count(*) FROM battle_recode"},
    {"revenges", "SELECT count(*) FROM battle_recode WHERE isRevenge != 0"},
    {"notices read", "SELECT count(*) FROM info_data WHERE isCheck != 0"},
};

/// What the victim tells the test, in memory that they share.
struct Testimony {
    long steps = 0;
};

void replaceFolder(const fs::path& target, const fs::path& source) {
    fs::remove_all(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

}  // namespace

Ledger Ledger::read() {
    Ledger ledger;
    for (const pref::Int& key : kCountedKeys) ledger.figures[key.name] = std::to_string(key.get());
    for (const pref::Bool& key : kCountedFlags) ledger.figures[key.name] = key.get() ? "1" : "0";
    auto file = playerFile();
    for (const auto& [name, query] : kCountedRows) {
        ledger.figures[name] = file.last<std::string>(query).value_or("none");
    }
    return ledger;
}

std::string Ledger::describe(const Ledger* against) const {
    std::string text;
    for (const auto& [name, value] : figures) {
        if (against && against->figures.at(name) == value) continue;
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", name, value);
    }
    return text.empty() ? "the same" : text;
}

Ledger Deeds::ledgerOfNextStart() {
    powerOn();
    playToCastle();
    stop();
    expectSoundSave();
    for (const auto& entry : fs::directory_iterator(dataFolder())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("app_data.db.damaged")) << entry.path();
    }
    return Ledger::read();
}

int Deeds::sweep(std::string_view what, const Deed& deed) {
    auto& told = *static_cast<Testimony*>(
        mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const std::time_t beginning = clock::now();
    const std::time_t nextStart = beginning + 600;
    const auto runVictim = [&](long fatalStep) {
        told = {};
        std::fflush(nullptr);
        if (const pid_t victim = fork(); victim != 0) {
            int status = -1;
            waitpid(victim, &status, 0);
            return status;
        }
        try {
            clock::set(beginning);
            powerOn();
            deed.reach();
            if (fatalStep == 0) replaceFolder(dataFolder("before"), dataFolder());
            tripwire::arm(fatalStep);
            deed.act();
            told.steps = tripwire::stepsTaken();
        } catch (const std::exception& error) {
            fmt::print(stderr, "the victim failed: {}\n", error.what());
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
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
        EXPECT_TRUE(found == before || found == after)
            << "found " << found.describe(&before) << " against before, " << found.describe(&after)
            << " against after; before: " << before.describe() << "; after: " << after.describe(&before);
        ++swept;
    }
    munmap(&told, sizeof told);
    tally(fmt::format("writes swept during {}", what), swept);
    if (!HasFailure())
        fmt::print("{}: {} writes swept, each gave the state before or after it\n", what, swept);
    return swept;
}

}  // namespace vexhold::test
