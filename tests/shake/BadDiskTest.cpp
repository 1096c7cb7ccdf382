#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "core/DB.h"
#include "core/Deed.h"
#include "core/Pref.h"
#include "drive/Monkey.h"
#include "engine/system/Files.h"
#include "shake/FullDisk.h"
#include "shake/Openings.h"
#include "shake/Shaken.h"
#include "shake/Tripwire.h"
#include "support/ReadOnly.h"

namespace vexhold::test {
namespace {

namespace fs = std::filesystem;

struct Fault {
    enum Kind {
        kReadOnly,
        /// No file can be written beyond the room, and every write that would is refused.
        kFileSizeLimit,
        /// The file system has only the room left, so that a write fails until a deletion makes room.
        kFullFileSystem,
    };

    const char* name;
    Kind kind;
    long room = 0;
};

/// The disk has that fault for as long as this lives. The game's server keeps its state on a sound disk.
class FaultyDisk {
public:
    FaultyDisk(const Fault& fault, const Shaken& game) : folder(game.dataFolder()) {
        getrlimit(RLIMIT_FSIZE, &usual);
        switch (fault.kind) {
            case Fault::kReadOnly:
                changeWritePermission(fs::perm_options::remove);
                setMayIgnorePermissions(false);
                break;
            case Fault::kFileSizeLimit: {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit tight{static_cast<rlim_t>(fault.room), usual.rlim_max};
                setrlimit(RLIMIT_FSIZE, &tight);
                break;
            }
            case Fault::kFullFileSystem:
                full.emplace(folder, fs::path(game.folderOfServer()).filename(), fault.room);
                tripwire::countWritesOn(folder.c_str());
                break;
        }
    }

    ~FaultyDisk() {
        if (full) {
            const tripwire::Writes writes = tripwire::writesCounted();
            tripwire::countWritesOn(nullptr);
            Shaken::tally("writes refused by a full disk", writes.failed);
            Shaken::tally("writes made on a full disk", writes.done);
            Shaken::tally("writes made on a full disk right after one was refused",
                          writes.landedAfterFailing);
            return;
        }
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

    const std::string folder;
    rlimit usual{};
    std::optional<FullDisk> full;
};

class BadDisk : public Shaken, public testing::WithParamInterface<Fault> {
protected:
    void SetUp() override {
        if (GetParam().kind == Fault::kFullFileSystem && !whyMountsAreRefused().empty()) {
            GTEST_SKIP() << whyMountsAreRefused();
        }
    }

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
            const FaultyDisk disk(GetParam(), *this);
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
            const FaultyDisk disk(GetParam(), *this);
            for (int move = 0; move < 30; ++move) headForCastle();
            stop();
        }
        expectToPlayOn();
        EXPECT_TRUE(DB::getmyKingData(1));
        tally("first launches on a bad disk");
    }
}

// The preferences take some 2 kB, the journal of one row 9 kB and the player's database over 70 kB. A file
// system gives room by pages of 4 kB: two hold a preference file and not a journal, three the journal of a
// deed of a row or two, so that the deeds of more fail among those that land.
INSTANTIATE_TEST_SUITE_P(
    Shake, BadDisk,
    testing::Values(Fault{"ReadOnly", Fault::kReadOnly}, Fault{"Full", Fault::kFileSizeLimit, 0},
                    Fault{"RoomForThePreferencesOnly", Fault::kFileSizeLimit, 4'000},
                    Fault{"RoomForHalfADatabase", Fault::kFileSizeLimit, 40'000},
                    Fault{"FullFileSystem", Fault::kFullFileSystem, 8'192},
                    Fault{"FileSystemWithRoomForASmallDeed", Fault::kFullFileSystem, 12'288}),
    kByName);

}  // namespace
}  // namespace vexhold::test
