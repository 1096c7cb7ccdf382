/*
 * Plays the synchronisation and the download screen against a scripted server, and checks which
 * files are asked for, written and still pending. The server's reply "16" lists the files in
 * groups of five values, beginning with number, name, type and version. The game keeps these as
 * rows in its database, and the download screen works through the pending ones. The last fixture
 * opens one save at two screen heights, which need different pictures but must show the same
 * castle.
 */
#include <algorithm>
#include <filesystem>
#include <tuple>

#include "drive/Stage.h"
#include "engine/render/Pictures.h"
#include "engine/system/Files.h"
#include "startup/DownloadFile.h"
#include "startup/Downloads.h"
#include "support/Column.h"
#include "support/Online.h"
#include "support/Saves.h"

namespace vexhold {
namespace {

using namespace engine;
using namespace testing;

class Downloads : public test::Online {
protected:
    void SetUp() override { beginOnline(); }

    // The requests are forgotten once the download screen is up, so that the tests then see the
    // downloads and not what led there.
    void visitDownloadScreen() {
        nav::toHub();
        until("DownloadFile");
        wire.forgetRequests();
        until("DummyLayer");
    }

    // Gives nullopt for a file that is missing, which is how the tests tell that nothing was
    // written.
    static std::optional<std::string> saved(const char* name) {
        return files::read(files::writablePath(name));
    }
    static std::vector<std::string> pendingNames() {
        return test::column(downloads::pending(), &Download::filename);
    }
};

TEST(DownloadNames, OnlyPlainNamesThatAreNotThePlayersOwnAreSafe) {
    for (const char* name : {"mons1.plist", "event_share2.png", "a-b.c.d"}) {
        EXPECT_TRUE(downloads::isSafeName(name)) << name;
    }
    // Refused are empty and dotted names, both kinds of slash, a question mark, and the game's own
    // files with their -journal and .tmp companions. Capitals make no difference, since some file
    // systems take APP_DATA.DB for app_data.db.
    for (const char* name :
         {"", ".", "..", "../x.png", "/etc/x.png", "hd/x.png", "a\\b.png", "a?b.png", "lock", "app_data.db",
          "APP_DATA.DB", "app_data.db-journal", "data.db", "preferences.txt", "preferences.txt.tmp",
          "migration_ud.xml", "rewardInfovexhold.svd", "applist.svd"}) {
        EXPECT_FALSE(downloads::isSafeName(name)) << name;
    }
    // The length 7 keeps the NUL and the b after it. Without it the string would end at "a.png",
    // which is a plain name.
    EXPECT_FALSE(downloads::isSafeName(std::string("a.png\0b", 7)));
}

TEST_F(Downloads, OnlyNewFilesAndHigherVersionsAreFetched) {
    wire.answer("16", "16,101,a.bin,3,1,0,102,b.png,1,1,0,103,../evil.png,1,1,0,104,app_data.db,3,1");
    // A NUL and a byte that is not UTF-8 show that the body is stored as it came. The length 3
    // carries them past the NUL.
    wire.answer("a.bin", std::string("a\0\xff", 3));
    // A real picture is needed here, because a .png that cannot be read is not stored.
    wire.answer("b.png", *saved("event_share1.png"));
    visitDownloadScreen();
    // The higher number goes first, 102 before 101. Of the two, only the picture comes from the
    // folder of the screen height.
    EXPECT_THAT(test::column(wire.requests(), &test::ScriptedServer::Request::path),
                ElementsAre("/vexhold_api/dlnew/hd/b.png", "/vexhold_api/dlnew/a.bin"));
    EXPECT_EQ(saved("a.bin"), std::string("a\0\xff", 3));
    // Rows with refused names are not even recorded, so they cannot become pending later.
    EXPECT_FALSE(DB::getdlData(103) || DB::getdlData(104));

    // File 101 has a new name but still version 1, so it is left alone. File 102 goes from version
    // 1 to 2 and is fetched.
    wire.answer("16", "16,101,renamed.bin,3,1,0,102,b.png,1,2,0");
    wire.answer("b.png", *saved("event_share2.png"));
    visitDownloadScreen();
    EXPECT_EQ(wire.steps(), "b.png");
    EXPECT_EQ(saved("b.png"), saved("event_share2.png"));
}

TEST_F(Downloads, AFileThatFailsTakesEveryAttemptAndStaysPending) {
    wire.answer("16", "16,101,a.bin,3,1,0,102,b.bin,3,1,0,103,c.bin,3,1,0");
    wire.answer("c.bin", "Not found", 404);
    visitDownloadScreen();
    // One file gets three attempts, and then the visit ends: b.bin and a.bin come after c.bin and
    // are not asked for.
    EXPECT_EQ(wire.steps(), "c.bin c.bin c.bin");

    // An empty body counts as a failure although the request itself succeeds.
    wire.answer("c.bin", "");
    visitDownloadScreen();
    EXPECT_EQ(saved("c.bin"), std::nullopt);

    wire.answer("c.bin", "cannot be written");
    // Makes c.bin a folder with something in it, which a file cannot replace.
    std::filesystem::create_directories(files::writablePath("c.bin/in the way"));
    visitDownloadScreen();
    EXPECT_THAT(pendingNames(), ElementsAre("c.bin", "b.bin", "a.bin"));
}

TEST_F(Downloads, ADamagedPictureStaysPendingUntilItIsWithdrawn) {
    for (const std::string extension : {".png", ".plist"}) {
        const std::string name = "new" + extension;
        wire.answer("16", "16,101," + name + ",3,1,0");
        // The first 300 bytes of a real file: the start is right, and the rest is cut off.
        wire.answer(name, saved(("mons1" + extension).c_str())->substr(0, 300));
        visitDownloadScreen();
        // Both rounds use number 101, so the second list renames the row still pending from the
        // first, and one name is left.
        EXPECT_THAT(pendingNames(), ElementsAre(name));
        EXPECT_EQ(saved(name.c_str()), std::nullopt);
    }
    // The server's own list comes back, and it has no file 101. The synchronisation then drops the
    // pending row.
    wire.mend();
    synchronise();
    EXPECT_THAT(pendingNames(), IsEmpty());
}

TEST_F(Downloads, ALostImageIsFetchedAgainAndItsSheetLoaded) {
    // The sheets are cleared from memory first. Otherwise the last check could be met by a sheet
    // loaded earlier, and not by the fetched image.
    pictures::clear();
    pictures::loadSheet("bg.plist");
    files::remove(files::writablePath("mons1.png"));
    visitDownloadScreen();
    EXPECT_EQ(wire.steps(), "mons1.png");
    synchroniseUpToNotices();
    EXPECT_TRUE(pictures::exists("monster001_1.png"));
}

TEST_F(Downloads, AStoredRowWithAnUnsafeNameIsNeverActedOn) {
    // Writes the row straight into the table, past the check of names that the server's list goes
    // through.
    DB::regdlData(101, "app_data.db", FileType::Image, 1);
    open(DownloadFile::scene());
    until("DummyLayer", 0.1);
    synchroniseUpToNotices();
    // Deleting the downloads goes by the stored names, so this would take the player's database
    // along if the row were believed. The king's data, read last, shows that it is still there.
    downloads::deleteAll();
    EXPECT_THAT(DB::getdlDataList(DownloadState::Any), IsEmpty());
    EXPECT_TRUE(DB::getmyKingData(1));
}

/// One save that a desktop opens at either height. The parameter is whether it is first played short.
class OtherHeight : public test::Online, public WithParamInterface<bool> {
protected:
    using Box = std::tuple<float, float, float, float>;
    using Place = std::tuple<int, int, float, float>;

    /// Starts the game on the save, and plays through the title up to the synchronisation.
    void start(bool shortScreen) {
        launch({.shortScreen = shortScreen, .serverUrl = wire.url()});
        press(kSkip);
        until("StartMenu");
        // Must come before the button is pressed, because the synchronisation that follows makes
        // the requests that fetched() looks through.
        wire.forgetRequests();
        press("button_start.png");
    }

    /// Where the monsters show, in points.
    static std::vector<Box> drawnMonsters() {
        std::vector<Box> boxes;
        for (const drive::stage::Shown& shown : drive::stage::layout()) {
            const Rect& box = shown.box;
            if (shown.name.starts_with("monster")) {
                boxes.emplace_back(box.left(), box.bottom(), box.size.width, box.size.height);
            }
        }
        // Sorted, so that two layouts compare equal whatever the order of drawing.
        std::ranges::sort(boxes);
        return boxes;
    }

    // The places as the database stores them, beside what drawnMonsters() finds on the stage.
    // Monsters off the floors have no place to compare.
    static std::vector<Place> placedMonsters() {
        std::vector<Place> places;
        for (const OwnedMonster& monster : DB::getMonsListALLData()) {
            if (monster.floorno != kOffFloor) {
                places.emplace_back(monster.no, monster.floorno, monster.posx, monster.posy);
            }
        }
        return places;
    }

    /// The paths of the downloads asked for.
    std::vector<std::string> fetched() const {
        std::vector<std::string> paths;
        for (const auto& request : wire.requests()) {
            if (request.path.find("/dlnew/") != std::string::npos) paths.push_back(request.path);
        }
        return paths;
    }
};

TEST_P(OtherHeight, BringsThePicturesOfTheNewHeightAndLeavesTheCastleAsItIs) {
    const bool firstShort = GetParam();
    // Like a save from before the heights were noted, the installed one notes none: its pictures are taken
    // as those of the height that it is opened at.
    begin({.shortScreen = firstShort, .serverUrl = wire.url()});
    test::prepareSave(test::Progress::Early);
    skipTutorials();
    start(firstShort);
    until("MainGameLayer");
    EXPECT_THAT(fetched(), IsEmpty());
    const std::vector<Box> drawn = drawnMonsters();
    const std::vector<Place> placed = placedMonsters();
    ASSERT_THAT(drawn, SizeIs(3));
    ASSERT_THAT(placed, SizeIs(3));

    // The same save at the other height. What was drawn and placed before is the measure for what
    // follows.
    start(!firstShort);
    until("DownloadFile");
    until("MainGameLayer");
    const std::vector<std::string> paths = fetched();
    // All 38 downloads but the one picture that both heights share.
    EXPECT_THAT(paths, SizeIs(37));
    // A save first played short is now opened tall and needs the hd folder; one first played tall
    // needs sd.
    EXPECT_THAT(paths, Each(HasSubstr(firstShort ? "/dlnew/hd/" : "/dlnew/sd/")));
    EXPECT_EQ(drawnMonsters(), drawn);
    EXPECT_EQ(placedMonsters(), placed);

    // By now the new height is noted, so a further start at it asks for nothing.
    start(!firstShort);
    until("MainGameLayer");
    EXPECT_THAT(fetched(), IsEmpty());
}

// Bool() gives false and true, and the names make the runs end in /Tall and /Short.
INSTANTIATE_TEST_SUITE_P(First, OtherHeight, Bool(),
                         [](const auto& info) { return info.param ? "Short" : "Tall"; });

}  // namespace
}  // namespace vexhold
