#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "core/DB.h"
#include "core/Deed.h"
#include "core/Pref.h"
#include "drive/Monkey.h"
#include "engine/system/Files.h"
#include "shake/Openings.h"
#include "shake/Shaken.h"
#include "shake/Tripwire.h"
#include "support/ReadOnly.h"

namespace vexhold::test {
namespace {

namespace fs = std::filesystem;

struct Fault {
    const char* name;
    /// No file can be written beyond this size. Without one, nothing in the folder may be changed.
    std::optional<rlim_t> room;
};

/// The disk has that fault for as long as this lives.
class FaultyDisk {
public:
    FaultyDisk(const Fault& fault, fs::path folder) : folder(std::move(folder)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        if (fault.room) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit tight{*fault.room, usual.rlim_max};
            setrlimit(RLIMIT_FSIZE, &tight);
        } else {
            changeWritePermission(fs::perm_options::remove);
            setMayIgnorePermissions(false);
        }
    }

    ~FaultyDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        setMayIgnorePermissions(true);
        changeWritePermission(fs::perm_options::add);
    }

private:
    void changeWritePermission(fs::perm_options change) const {
        fs::permissions(folder, fs::perms::owner_write, change);
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_symlink() && entry.is_regular_file()) {
                fs::permissions(entry, fs::perms::owner_write, change);
            }
        }
    }

    const fs::path folder;
    rlimit usual{};
};

class BadDisk : public Shaken, public testing::WithParamInterface<Fault> {
protected:
    /// A game that cannot be set up says so and ends, which is no crash.
    void tryToLaunchAndPlay(int moves) {
        try {
            powerOn();
        } catch (const drive::Failure&) {
            throw;
        } catch (const std::runtime_error&) {
            return tally("launches refused by a bad disk");
        }
        for (int move = 0; move < moves; ++move) headForCastle();
        stop();
    }

    /// Expects the next start to take one of the ledgers seen from the files of the closed game, with a deed
    /// that was cut short finished. A journal that the bad disk kept the game from undoing hides the database
    /// from a reader, and its figures could not be seen then: any will do.
    void expectOneOf(std::vector<Ledger> seen, std::string_view when) {
        engine::files::setWritableDirectory(dataFolder());
        deed::finishInterrupted();
        const Ledger found = Ledger::read();
        for (Ledger& ledger : seen) {
            for (auto& [name, value] : ledger.figures) {
                if (value == Ledger::kUnread) value = found.figures.at(name);
            }
        }
        EXPECT_TRUE(found.isAmong(seen)) << when;
    }

    void expectToPlayOn() {
        expectSoundSave();
        powerOn();
        playToCastle();
        stop();
        expectSoundSave();
    }
};

TEST_P(BadDisk, InPlayLeavesTheSaveUsable) {
    install(Progress::Middle);
    keepCopy();
    for (int bouts = isLongForm() ? 8 : 1; bouts > 0; --bouts) {
        const Opening& opening = openings()[below(openings().size())];
        SCOPED_TRACE(opening.name);
        restoreCopy();
        startUp();
        playToCastle();
        const int uid = pref::uid.get();
        opening.go(*this);
        // What the game held at the end of each frame in which it wrote. Whatever lands on the bad disk,
        // the save must come out as one of them.
        std::vector<Ledger> seen{Ledger::read()};
        tripwire::arm(0);
        long written = 0;
        watchFrames([&] {
            if (tripwire::stepsTaken() == written) return;
            written = tripwire::stepsTaken();
            if (Ledger now = Ledger::read(); now != seen.back()) seen.push_back(std::move(now));
        });
        {
            const FaultyDisk disk(GetParam(), dataFolder());
            ASSERT_FALSE(engine::files::write(dataFolder() + "/probe", std::string(100'000, 'x')));
            for (int round = 0; round < 6; ++round) {
                drive::playMonkey(*this, dice(), 10);
                headForCastle();
                draw();
            }
            stop();
            expectOneOf(seen, "when the game closed");
            tryToLaunchAndPlay(20);
        }
        watchFrames({});
        expectOneOf(seen, "after a launch on the bad disk");
        expectToPlayOn();
        EXPECT_EQ(pref::uid.get(), uid);
        EXPECT_FALSE(DB::getMonsListALLData().empty());
        tally("bouts of play on a bad disk");
    }
}

TEST_P(BadDisk, AtTheFirstLaunchLeavesTheSaveUsable) {
    shortScreen = true;
    for (const char* screenOfFault : {"IntroLayer", "DownloadFile", "StartRegLayer"}) {
        if (!isLongForm() && screenOfFault != std::string("IntroLayer")) continue;
        SCOPED_TRACE(screenOfFault);
        fs::remove_all(dataFolder());
        powerOn();
        while (screen() != screenOfFault) headForCastle();
        {
            const FaultyDisk disk(GetParam(), dataFolder());
            for (int move = 0; move < 30; ++move) headForCastle();
            stop();
        }
        expectToPlayOn();
        EXPECT_TRUE(DB::getmyKingData(1));
        tally("first launches on a bad disk");
    }
}

// The preferences take some 2 kB, the journal of one row 9 kB and the player's database over 70 kB.
INSTANTIATE_TEST_SUITE_P(Shake, BadDisk,
                         testing::Values(Fault{"ReadOnly", {}}, Fault{"Full", 0},
                                         Fault{"RoomForThePreferencesOnly", 4'000},
                                         Fault{"RoomForHalfADatabase", 40'000}),
                         kByName);

}  // namespace
}  // namespace vexhold::test
