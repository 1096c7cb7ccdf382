#include <gmock/gmock.h>

#include <filesystem>

#include "core/DBFiles.h"
#include "core/Deed.h"
#include "core/Pref.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "support/TempFolder.h"

namespace vexhold {
namespace {

namespace fs = std::filesystem;
namespace store = engine::preferences;

constexpr int kPrice = 100;

/// A save of 1,000 gold and no monster, whose files hold all of it.
class Deeds : public testing::Test {
protected:
    Deeds() {
        {
            const Deed deed;
            DB::init_app();
            pref::point.set(1000);
        }
        deed::forgetStrays();
    }

    static int monsters() { return static_cast<int>(DB::getMonsListALLData().size()); }

    /// Gold paid and a monster stored, as a hire does.
    static void hire() {
        const Deed deed;
        pref::point.add(-kPrice);
        DB::regMonsStatus(1, 100, Personality::Airhead, Attribute::Melee, 1);
    }

    /// A later start of the game: the file as it is, and what the database stored beside it.
    static void restart() {
        store::reload();
        deed::finishInterrupted();
    }

    /// Keeps the preference file from being replaced while it lives.
    struct BlockedPreferences {
        BlockedPreferences() { fs::create_directory(temporary); }
        ~BlockedPreferences() { fs::remove(temporary); }
        const std::string temporary = engine::files::writablePath(store::kFileName) + ".tmp";
    };

    test::TempSave save;
};

TEST_F(Deeds, StopAtTheirFirstFailedStatementAndTakeNothing) {
    struct Case {
        const char* name;
        void (*fault)();
    };
    const Case cases[] = {
        {"a write that fails", [] { playerFile().write("INSERT INTO no_such_table (a) VALUES (1)"); }},
        // As SQLite ends one by itself on a full disk or an I/O error.
        {"a transaction that ends under the deed", [] { playerFile().run("ROLLBACK"); }},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.name);
        {
            const Deed deed;
            pref::point.add(-kPrice);
            DB::regMonsStatus(1, 100, Personality::Airhead, Attribute::Melee, 1);
            fault.fault();
            DB::regMonsStatus(2, 100, Personality::Airhead, Attribute::Melee, 1);
            EXPECT_THAT(DB::getMonsListALLData(), testing::IsEmpty()) << "a statement ran after the fault";
        }
        EXPECT_FALSE(Deed::lastLanded());
        EXPECT_EQ(pref::point.get(), 1000);
        EXPECT_EQ(monsters(), 0);
        restart();
        EXPECT_EQ(pref::point.get(), 1000);
        EXPECT_EQ(monsters(), 0);
    }
    hire();
    EXPECT_TRUE(Deed::lastLanded());
    EXPECT_EQ(monsters(), 1);
}

TEST_F(Deeds, OfPreferencesOnlyTakeNothingWhenTheirFileCannotBeWritten) {
    {
        const BlockedPreferences blocked;
        // An item of the shop, paid for and kept in the preferences alone.
        {
            const Deed deed;
            pref::point.add(-kPrice);
            pref::gossiptime.set("2030-01-01 00:00:00");
        }
        EXPECT_FALSE(Deed::lastLanded());
        EXPECT_EQ(pref::point.get(), 1000);
        EXPECT_EQ(pref::gossiptime.get(), "");
        hire();
        EXPECT_TRUE(Deed::lastLanded());
    }
    // Killed with the file still behind, and started on a sound disk: the gold paid is the goods held.
    restart();
    EXPECT_EQ(pref::point.get(), 1000 - kPrice);
    EXPECT_EQ(monsters(), 1);
    EXPECT_EQ(pref::gossiptime.get(), "");
}

TEST_F(Deeds, BringTheFileUpToDateWhateverEarlierWritesOfItFailed) {
    {
        const BlockedPreferences blocked;
        hire();
        // Paid for in the first hire, and back to what the file holds in the second.
        {
            const Deed deed;
            pref::tutorialhammer.set(true);
            pref::exp.add(30);
            DB::regMonsStatus(1, 100, Personality::Airhead, Attribute::Melee, 1);
        }
        {
            const Deed deed;
            pref::tutorialhammer.set(false);
            DB::regMonsStatus(1, 100, Personality::Airhead, Attribute::Melee, 1);
        }
        EXPECT_TRUE(Deed::lastLanded()) << "the database holds all of it";
    }
    restart();
    EXPECT_EQ(monsters(), 3);
    EXPECT_EQ(pref::point.get(), 1000 - kPrice);
    EXPECT_EQ(pref::exp.get(), 30);
    EXPECT_FALSE(pref::tutorialhammer.get());
    // The start has written them into the file.
    store::reload();
    EXPECT_EQ(pref::point.get(), 1000 - kPrice);
}

TEST_F(Deeds, StoredValuesBelongToThePreferenceFileThatStoredThem) {
    {
        const BlockedPreferences blocked;
        hire();
    }
    ASSERT_TRUE(engine::files::write(engine::files::writablePath(store::kFileName), "unreadable"));
    restart();
    EXPECT_EQ(pref::point.get(), 0) << "a value of the lost file was laid over the new one";
    EXPECT_EQ(pref::deedno.get(), 0);
    hire();
    restart();
    EXPECT_EQ(pref::point.get(), -kPrice);
    EXPECT_EQ(monsters(), 2);
}

TEST_F(Deeds, FailLikeAnyWriteWhenTheDatabaseCannotBeOpened) {
    fs::remove(engine::files::writablePath(db_file_name));
    fs::create_directory(engine::files::writablePath(db_file_name));
    hire();
    EXPECT_FALSE(Deed::lastLanded());
    EXPECT_EQ(pref::point.get(), 1000);
    {
        const Deed deed;
        pref::isSound.set(true);
    }
    EXPECT_TRUE(Deed::lastLanded()) << "a deed of preferences only needs no database";
}

TEST_F(Deeds, LeaveTheDatabaseAloneUntilTheyUseIt) {
    // As the castle opens one around each frame of its play, which mostly writes nothing.
    const std::string file = engine::files::writablePath(db_file_name);
    fs::remove(file);
    { const Deed deed; }
    {
        const Deed deed;
        pref::isSound.set(true);
    }
    EXPECT_TRUE(Deed::lastLanded());
    EXPECT_FALSE(fs::exists(file)) << "a deed opened the database without a use for it";
}

TEST_F(Deeds, ReportEveryChangeMadeOutsideThem) {
    {
        const Deed deed;
        pref::firecnt.add(1);
        DB::delMonsList(1);
    }
    pref::point.set(1000);  // no change
    EXPECT_THAT(deed::strays(), testing::IsEmpty());
    pref::firecnt.add(1);
    DB::delMonsList(1);
    EXPECT_THAT(deed::strays(), testing::ElementsAre("firecnt", "DELETE FROM monster_list WHERE no = "));
}

}  // namespace
}  // namespace vexhold
