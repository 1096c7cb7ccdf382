/*
 * Plays the receiving side of a move between devices: the save of "old" replaces that of "player".
 * The dialog asks the server for file names, downloads the files, has migration::importSave put
 * them in place, and then reports completion. Some tests go through this chain, and others write
 * the two fetched files themselves and call the import directly. Most checks come down to one
 * rule: the save is replaced as asked or left as it was, even when a file cannot be written or the
 * power fails. A report that failed is owed and made up for later.
 */
#include <filesystem>

#include "core/Deed.h"
#include "core/InterfaceJNI.h"
#include "core/Sql.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "startup/Downloads.h"
#include "startup/Player.h"
#include "startup/migration/Import.h"
#include "support/Column.h"
#include "support/FakeHost.h"
#include "support/Moving.h"

namespace vexhold {
namespace {

using namespace engine;
using namespace testing;

// The steps in the order of the chain. The download is asked for once per file named in the reply
// to the first step, so a move of both files takes four requests.
constexpr const char* kFetch = "migration_fetch.php";
constexpr const char* kDownload = "vexhold_migration_download.php";
constexpr const char* kComplete = "migration_fetch_complete.php";

// Throws when the file is missing, so two absent files cannot pass for equal ones.
std::string contentOf(const char* fileName) {
    return files::read(files::writablePath(fileName)).value();
}

std::vector<int> ownedKinds() {
    return test::column(DB::getMonsListALLData(), &OwnedMonster::monsterno);
}

/// The player "old", who owns monster 5, has submitted; the game now runs for "player", who owns monster 1.
class MigrationFetch : public test::Moving {
protected:
    // The export and the database of "old" are read while that game is still the current one. The
    // second beginning changes which save the file names lead to.
    void SetUp() override {
        begin({.name = "old"});
        placeMonster(5, 1, {100, 250});
        oldId = playerId();
        openSubmitDialog();
        submit();
        oldExport = contentOf("migration_ud.xml");
        oldDatabase = contentOf(db_file_name);

        beginOnline();
        placeMonster(1, 1, {100, 250});
    }

    // Puts both files where importSave() looks for them, without dialog or server.
    void download(const std::string& preferences, const std::string& database) {
        files::write(files::writablePath(migration::kFetchedExportFile), preferences);
        files::write(files::writablePath(migration::kFetchedDatabaseFile), database);
    }

    // The name comes from the preferences and the monster from the database, so together they tell
    // which half was replaced: "player" with 5 means the database alone, "old" with 5 means both.
    void expectSaveOf(const std::string& name, int monsterno) {
        EXPECT_EQ(pref::uname.get(), name);
        EXPECT_THAT(ownedKinds(), ElementsAre(monsterno));
    }

    std::string oldId;
    std::string oldExport;
    std::string oldDatabase;
};

TEST_F(MigrationFetch, AGarbledExportChangesNothing) {
    for (const std::string garbled : {R"(name="uid" value="2147483647")", R"(name="maxfloor" value="99")",
                                      R"(name="flagitious" value="0")", R"(name="kingno" value="-1")"}) {
        // The database is sound in each round, so the refusal can come only from the one bad value
        // in the export, and it must keep the good database out as well.
        download("<root><int " + garbled + "/></root>", oldDatabase);
        EXPECT_FALSE(migration::importSave(migration::Content::Both, oldId)) << garbled;
        expectSaveOf("player", 1);
    }
}

TEST_F(MigrationFetch, BadInputIsNotSent) {
    // The passwords of 7 and 17 characters are too short and too long. The faulty IDs come with an
    // empty password, which shows that the ID is judged first. The last case is the player's own
    // ID on this device.
    const std::array<std::string, 3> cases[] = {{"123456789", "", "ID過長"},
                                                {"3b-9", "", "ID中含有英數字以外的文字"},
                                                {oldId, "1234567", "密碼過短"},
                                                {oldId, "12345678901234567", "密碼過長"},
                                                {oldId, "open-sesame", "密碼中含有英數字以外的文字"},
                                                {playerId(), kPassword, "此ID正在該機中使用"}};
    open<StartMenu>();
    for (const auto& [id, password, complaint] : cases) {
        press("button15_1.png");
        fetch(id, password);
        EXPECT_TRUE(showsText(complaint));
        // The password typed into the form must not be readable on the screen.
        EXPECT_FALSE(showsText(kPassword));
        pressCancel();
    }
    EXPECT_EQ(wire.steps(), "");
}

TEST_F(MigrationFetch, EachRefusalHasItsTextAndChangesNothing) {
    struct Case {
        const char* step;
        const char* reply;
        const char* text = "轉移資料獲取失敗";
    };
    // After the coded refusals come malformed replies: a key given twice, a name with a dash, a
    // second equals sign, an unknown key. The HTML page arrives like any file and is noticed only
    // when it is to be imported, so its text speaks of saving and not of fetching.
    const Case cases[] = {{kFetch, ""},
                          {kFetch, "-1"},
                          {kFetch, "-2", "ID或者密碼不正確"},
                          {kFetch, "-3", "該賬戶已經完成資料轉移"},
                          {kFetch, "-4", "已超出轉移資料的期限"},
                          {kFetch, "-5", "轉移資料的登錄還沒有完成"},
                          {kFetch, "-9999", "現在伺服器維修中"},
                          {kFetch, "ud=a&ud=b"},
                          {kFetch, "ud=a&db=b&db=c"},
                          {kFetch, "ud=a-b&db=c"},
                          {kFetch, "ud=a=b"},
                          {kFetch, "xy=a"},
                          {kDownload, ""},
                          {kDownload, "-9999", "現在伺服器維修中"},
                          {kDownload, "<html>Service unavailable</html>", "轉移資料保存失敗"}};
    openFetchDialog();
    // The wrong password makes the first attempt fail, which leaves the filled form open for
    // pressSend() in each round.
    fetch(oldId, "notthepassword");
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.reply);
        // Set before the refusal, which replaces it when the refused step is the fetch itself.
        // Otherwise it lets the chain reach the download.
        wire.answer(kFetch, "db=b&ud=a");
        wire.answer(refusal.step, refusal.reply);
        wire.forgetRequests();
        pressSend();
        EXPECT_TRUE(showsText(refusal.text));
        // The refused step must be the last one asked for.
        EXPECT_THAT(wire.steps(), EndsWith(refusal.step));
    }
    expectSaveOf("player", 1);
}

TEST_F(MigrationFetch, OneUnsoundDownloadKeepsTheOtherOut) {
    // A sound SQLite file with a table of a familiar name, but not a save of the game.
    sql::Connection("stranger.db").write("CREATE TABLE monster_list (no INTEGER)");
    std::string scribbled = oldDatabase;
    // Overwrites 4096 bytes in the middle with as many others. Length and header stay right, so
    // the damage shows only when the content is looked at.
    scribbled.replace(scribbled.size() / 2, 4096, 4096, '\xff');
    // In each pair one half is sound and the other is not, first the database and then the export.
    const std::pair<std::string, std::string> cases[] = {
        {oldExport, "<html>Service unavailable</html>"},
        {oldExport, oldDatabase.substr(0, oldDatabase.size() / 2)},
        {oldExport, scribbled},
        {oldExport, contentOf("stranger.db")},
        {oldExport.substr(0, oldExport.size() / 2), oldDatabase},
        {"<html/>", oldDatabase}};
    // Changes held in memory must reach the disk before the files are compared, here and again
    // after each import.
    preferences::flush();
    const std::string before = contentOf(db_file_name) + contentOf("preferences.txt");
    for (const auto& [preferences, database] : cases) {
        download(preferences, database);
        EXPECT_FALSE(migration::importSave(migration::Content::Both, oldId));
        preferences::flush();
        // Compared inside EXPECT_TRUE, so that a failure does not print two whole databases.
        EXPECT_TRUE(before == contentOf(db_file_name) + contentOf("preferences.txt"));
    }
}

TEST_F(MigrationFetch, AFileThatCannotBeReplacedLeavesTheSaveWhole) {
    // The three files written on the way, each blocked in turn: the fetched database, the
    // preferences and the player's database. A folder bearing the name of the temporary file makes
    // the writing fail.
    for (const char* temporary : {"migration_savedata.db.tmp", "preferences.txt.tmp", "app_data.db.tmp"}) {
        SCOPED_TRACE(temporary);
        std::filesystem::create_directory(files::writablePath(temporary));
        openFetchDialog();
        fetch(oldId);
        EXPECT_TRUE(showsText("轉移資料保存失敗"));
        // The popup of a failed save, and not only the dialog's own words.
        EXPECT_THAT(texts(), Contains("保存失敗"));
        std::filesystem::remove(files::writablePath(temporary));
        // Nothing was imported, so the server must not be told of a completed move.
        EXPECT_FALSE(migration::owesCompletion(oldId));
        expectSaveOf("player", 1);
    }
    // A new launch reads the save from disk, and would finish an import that had been left half
    // done.
    launch();
    expectSaveOf("player", 1);
}

TEST_F(MigrationFetch, ACrashJournalOfTheReplacedDatabaseIsNotPlayedIntoTheNewOne) {
    const std::string journalFile = std::string(db_file_name) + "-journal";
    std::string journal;
    {
        sql::Connection file(db_file_name);
        // Unsynced, a journal is fit to be played back from its first page on.
        for (const char* statement : {"PRAGMA synchronous = OFF", "BEGIN", "DELETE FROM monster_list"}) {
            file.write(statement);
        }
        // Read while the transaction is open, since SQLite deletes the journal when the connection
        // closes and rolls back.
        journal = contentOf(journalFile.c_str());
    }
    // Back in place, the journal looks like the trace of a crash. SQLite plays such a file into
    // the database of that name when it is next opened, which would mix pages of the replaced
    // database into the new one.
    files::write(files::writablePath(journalFile), journal);

    download(oldExport, oldDatabase);
    ASSERT_TRUE(migration::importSave(migration::Content::Both, oldId));
    expectSaveOf("old", 5);
}

TEST_F(MigrationFetch, OnlyThePicturesThatThisDeviceHoldsInAnotherVersionAreFetchedAgain) {
    const Download outdated = DB::getdlDataList(DownloadState::Stored).front();
    {
        const Deed deed;
        // This device now holds the file one version below the one that the other save lists. The
        // remaining files agree in version, so this one alone may become pending.
        DB::regdlData(outdated.fileno, outdated.filename, outdated.filetype, outdated.filever - 1);
        DB::setisDLCheck(outdated.fileno, DownloadState::Stored);
    }

    download(oldExport, oldDatabase);
    ASSERT_TRUE(migration::importSave(migration::Content::Both, oldId));
    EXPECT_THAT(test::column(downloads::pending(), &Download::filename), ElementsAre(outdated.filename));
}

TEST_F(MigrationFetch, TheOtherDevicesStoredPreferencesStayBehind) {
    download(oldExport, oldDatabase);
    {
        sql::Connection fetched(migration::kFetchedDatabaseFile);
        fetched.run(
            "CREATE TABLE IF NOT EXISTS pending_preferences (key TEXT PRIMARY KEY, value TEXT, deed "
            "INTEGER)");
        // Plants a preference as if the other device had been cut off in a deed, with a number 100
        // ahead of this device's own counter.
        ASSERT_TRUE(fetched.write("INSERT INTO pending_preferences VALUES ('point', '987654', ?)",
                                  pref::deedno.get() + 100));
    }
    const int gold = pref::point.get();
    ASSERT_TRUE(migration::importSave(migration::Content::Database, oldId));
    // Gives a planted row the chance to take effect. Had it come along with the database, the
    // points could now be 987654.
    deed::finishInterrupted();
    EXPECT_EQ(pref::point.get(), gold);
    expectSaveOf("player", 5);
}

/// Copies the preferences when the import asks for the device's identifier: the database has been replaced by
/// then, and the new preferences are not stored yet.
class PowerCut : public test::FakeHost {
public:
    // The call is still passed on, so that the import gets its usual answer and runs to its end.
    host::Value call(const host::Method& method, std::span<const host::Value> arguments) override {
        if (std::string_view(method.name) == "getUUID") storedPreferences = contentOf("preferences.txt");
        return FakeHost::call(method, arguments);
    }

    std::string storedPreferences;
};

TEST_F(MigrationFetch, TheNextLaunchFinishesAnImportThatWasCutOff) {
    download(oldExport, oldDatabase);
    {
        PowerCut cut;
        migration::importSave(migration::Content::Both, oldId);
        // Putting the old preferences back after the finished import leaves the disk as a cut
        // between the two steps would: new database, old preferences. The reload brings memory
        // into line with it.
        files::write(files::writablePath("preferences.txt"), cut.storedPreferences);
        preferences::reload();
    }
    expectSaveOf("player", 5);

    launch();
    expectSaveOf("old", 5);
    EXPECT_TRUE(migration::owesCompletion(oldId));
    EXPECT_THAT(DB::getdlDataList(DownloadState::Stored), IsEmpty()) << "our own list of pictures is gone";

    // An import done a second time would bring monster 5 back, so its absence after another launch
    // shows that the work was marked as finished.
    DB::delMonsList(DB::getMonsListALLData().front().no);
    launch();
    EXPECT_THAT(ownedKinds(), IsEmpty()) << "a finished import is not repeated";
}

TEST_F(MigrationFetch, TheImportReadsLooseElementsAndEitherFileAlone) {
    // Both get a value first, so that the empty elements of the export have something to clear.
    pref::battleuname.set("Rival");
    pref::motesname.set("Charmer");
    download(R"(<root><int name="firecnt" value="7x"/><float name="ratio" value="0.5"/>
                <boolean name="extend1" value="true"/><boolean name="extend2" value="2"/>
                <string name="battleuname"/><string name="motesname"></string><string name="">x</string>
                <word name="subname">a &amp; b</word><int name="isSound"/><int value="3"/></root>)",
             "not a database");
    // With Content::Preferences the text that is no database does no harm, as that half is not
    // looked at.
    ASSERT_TRUE(migration::importSave(migration::Content::Preferences, oldId));
    // Numbers count as far as they can be read: "7x" gives 7, "true" gives 0, and 2 makes a
    // boolean 1. An element of an unknown kind is taken as text, with &amp; turned back into &.
    EXPECT_THAT(run("pref firecnt\npref ratio\npref extend1\npref extend2\npref subname\npref isSound"),
                ElementsAre("7", "0.5", "0", "1", "a & b", "1"));
    EXPECT_EQ(pref::battleuname.get() + pref::motesname.get(), "") << "the old device had none";
    EXPECT_FALSE(preferences::contains(""));
    expectSaveOf("player", 1);

    // The reply names a database alone, so one download follows, and the player's name stays.
    wire.answer(kFetch, "db=b");
    wire.answer(kDownload, oldDatabase);
    wire.answer(kComplete, "1");
    openFetchDialog();
    fetch("abc");
    EXPECT_TRUE(showsText("資料轉移完成"));
    expectSaveOf("player", 5);
}

TEST_F(MigrationFetch, AFailedCompletionIsRepeatedAloneEvenAfterARelaunch) {
    // Noted before the import, which brings the other device's user_uuid along.
    const std::string device = InterfaceJNI::getUUID();
    wire.fail(kComplete);
    openFetchDialog();
    fetch(oldId);
    EXPECT_TRUE(showsText("轉移資料獲取失敗"));
    expectSaveOf("old", 5);
    // The whole body is kept, because each repetition must match it to the letter.
    const std::string completion = wire.requests().back().body;
    EXPECT_EQ(completion, "id=" + oldId + "&uuid=" + device +
                              "&password=" + InterfaceJNI::generatingSha256Str(kPassword) + "&os=Android");

    wire.answer(kComplete, "-9999");
    wire.forgetRequests();
    pressSend();
    EXPECT_TRUE(showsText("現在伺服器維修中"));

    wire.mend();
    begin({.serverUrl = wire.url()});
    test::FakeHost host;
    // The host now gives another identifier. A repetition that asked for it anew would send a body
    // different from the first.
    host.answers["getUUID"] = std::string("another");
    openFetchDialogOfTitle();
    fetch(oldId);
    EXPECT_TRUE(showsText("資料轉移完成"));
    // Two requests since they were last forgotten, one per repetition, and both are the
    // completion: nothing is fetched or downloaded again.
    EXPECT_THAT(wire.requests(),
                AllOf(SizeIs(2), Each(Field(&test::ScriptedServer::Request::body, completion))));
    EXPECT_EQ(pref::user_uuid.get(), device);
    EXPECT_FALSE(migration::owesCompletion(oldId));
}

TEST_F(MigrationFetch, AMoveWhoseLastAnswerWasLostIsFinishedByTheNextSynchronisation) {
    const std::string device = InterfaceJNI::getUUID();
    // The server completes the move, but its answer never arrives.
    wire.tamperOnce(kComplete, [](const std::string&) { return std::string(); });
    openFetchDialog();
    fetch(oldId);
    ASSERT_TRUE(showsText("轉移資料獲取失敗"));

    launch({.serverUrl = wire.url()});
    wait(1);
    press(kSkip);
    until("StartMenu");
    // The move is owed, but the server names some other device as the player's, so the start must
    // be refused.
    wire.answer("17", "17,another-device");
    press("button_start.png");
    untilError(226);
    wire.mend();
    // A move still owed, but of another player.
    pref::migration_id.set("abc");
    pressOk();
    untilError(226);

    pref::migration_id.set(oldId);
    pressOk();
    untilSynchronised();
    EXPECT_EQ(pref::user_uuid.get(), device);
    EXPECT_FALSE(migration::owesCompletion(oldId));
    expectSaveOf("old", 5);
}

TEST_F(MigrationFetch, NoButtonWorksWhileTheChainRuns) {
    // No frame passes between these, so no reply arrives.
    const auto click = [](Point at) {
        director().touchBegan(at);
        director().touchEnded(at);
    };
    openFetchDialog();
    tap(ui::fromCentre(0, 40));
    type(oldId);
    tap(ui::fromCentre(0, -20));
    type(kPassword);
    // Sends the form twice, then tries the other buttons and the back button, while the first
    // request is still waiting for its reply.
    for (int y : {-60, -60, -120}) click(ui::fromCentre(0, y));
    click(ui::backButtonPlace());
    click({30, 68});

    untilText("資料轉移完成", 1);
    // One chain for both files: fetch, two downloads and completion. A second click that counted
    // would add to these.
    EXPECT_EQ(wire.requests().size(), 4u);
    pressCancel();
    EXPECT_TRUE(showsText("資料轉移完成")) << "the only way on is the restart";
}

TEST_F(MigrationFetch, TheCastleResetDropsOnlyKindsThatTheMasterDataIsKnownToLack) {
    for (const bool masterReadable : {false, true}) {
        placeMonster(9999, 1, {100, 250});
        wire.answer(kFetch, "db=b");
        // The download is this save's own database, so the monster of the unknown kind 9999 comes
        // in with the import.
        wire.answer(kDownload, contentOf(db_file_name));
        wire.answer(kComplete, "1");
        wire.fail("3");
        openFetchDialog();
        fetch(oldId);
        const std::string master = contentOf(basedb_file_name);
        // Damaged after the fetch and before OK, which sets off the reset. The good copy is
        // written back at once, as the next round needs it.
        if (!masterReadable) files::write(files::writablePath(basedb_file_name), "damaged");
        pressOk();
        files::write(files::writablePath(basedb_file_name), master);

        // Without readable master data no kind can be called unknown, so 9999 stays. The outer
        // brackets are needed because the macro would split its arguments at the comma inside the
        // braces.
        EXPECT_EQ(ownedKinds(), (masterReadable ? std::vector{1} : std::vector{1, 9999}));
        // The monster was placed on floor 1, and the reset takes it off.
        EXPECT_EQ(DB::getMonsListALLData().front().floorno, 0);
    }
}

}  // namespace
}  // namespace vexhold
