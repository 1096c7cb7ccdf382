/*
 * Spoils a save on disk, either the player's database or the preferences, then plays the title
 * screen on it to see what is mended, kept or put aside. The database tests look beside the save
 * for a copy with the suffix .damaged and compare it byte for byte with the scribbles written
 * before. The preferences test wants no such copy, because changed line ends and blank lines are
 * no damage.
 */
#include <fmt/core.h>

#include "core/DBFiles.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "startup/StartMenu.h"
#include "support/Online.h"
#include "support/ReadOnly.h"

namespace vexhold {
namespace {

using namespace engine;
using namespace testing;
using namespace std::string_literals;

/// Saves that something outside the game has spoilt.
class DamagedSave : public test::Online {
protected:
    static constexpr char kScribbles[] = "a castle of notes, not of tables\n";

    // Static, because the lambdas of the case table become plain function pointers and have no
    // fixture to call it on.
    static std::string database() { return files::writablePath(db_file_name); }
};

TEST_F(DamagedSave, AStartUpMakesLostTablesAndColumnsOrANewDatabaseAndTheHiresAreKept) {
    const struct {
        const char* name;
        void (*spoil)();
        // True where the file is still a database and is mended in place. Garbage gives way to a
        // new database, and the trap goes with it.
        bool keepsTheTrap;
    } cases[] = {
        {"garbage", [] { files::write(database(), kScribbles); }, false},
        {"dropped",
         [] {
             auto file = playerFile();
             // trap_list is spared, so that a trap found afterwards shows that this very file was
             // mended and not swapped for an empty one.
             for (const std::string& table :
                  file.all<std::string>("SELECT name FROM sqlite_master WHERE name <> 'trap_list'")) {
                 file.write(("DROP TABLE " + table).c_str());
             }
         },
         true},
        // A file from before the game added columns to tables that it already had.
        {"aged",
         [] {
             auto file = playerFile();
             // Each text completes a statement, as in ALTER TABLE monster_list DROP rare.
             for (const char* column : {"monster_list DROP attribute", "monster_list DROP rare",
                                        "enemy_list DROP type", "battle_recode DROP messageno"}) {
                 // A refused statement would leave its table whole, and the case would test
                 // nothing. The assertion returns from this lambda, not from the test.
                 ASSERT_TRUE(file.run(("ALTER TABLE "s + column).c_str())) << column;
             }
         },
         true},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.name);
        begin({.name = given.name, .serverUrl = wire.url()});
        DB::regTrapList(5);
        given.spoil();

        synchronise();
        hireThreeAsTheAdvisorSays();
        EXPECT_EQ(DB::getMyMonsCnt(0), 3);
        // In SQL one NULL makes the whole joined text NULL, so attribute and rare, which the aged
        // case dropped, must be back and filled by the hire.
        for (const std::string& hired : playerFile().all<std::string>(
                 "SELECT monsterno || ' ' || attribute || ' ' || rare FROM monster_list")) {
            // stoi stops at the first space, so "12 3 1" gives 12.
            const auto kind = DB::findMonster(std::stoi(hired));
            ASSERT_TRUE(kind) << hired;
            EXPECT_EQ(hired, fmt::format("{} {} {}", kind->monsterno, static_cast<int>(kind->attribute),
                                         kind->rare));
        }
        // The points are a preference and lie outside the database, so the same sum is expected in
        // each case.
        EXPECT_EQ(pref::point.get(), 700);
        EXPECT_TRUE(DB::getmyKingData(1));
        EXPECT_THAT(DB::getTrapListData(DB::kEveryFloor), SizeIs(given.keepsTheTrap ? 1 : 0));
        EXPECT_EQ(files::read(database() + ".damaged"),
                  given.keepsTheTrap ? std::nullopt : std::optional<std::string>(kScribbles));
    }
}

TEST_F(DamagedSave, ADatabaseThatCannotBeMendedIsNeverCalledMended) {
    beginOnline();
    files::write(database(), kScribbles);
    open(StartMenu::scene());
    press("button14_1.png");
    press(kYes);
    untilText("資料修復失敗");
    EXPECT_FALSE(showsText("資料修復完成"));
    pressOk();
    // The failed repair must leave the button working and the question open to be asked again.
    press("button14_1.png");
    EXPECT_TRUE(showsText("是否進行資料修復？"));
    press(kNo);

    {
        // The folder is locked for this block alone. The start fails inside it, and the retry
        // after the block can write again.
        const test::ReadOnlyFolder locked(dataFolder());
        press("button_start.png");
        untilError(221);
    }
    // Read before OK is pressed: a start that fails must leave the damaged file where it was.
    EXPECT_EQ(files::read(database()), kScribbles);
    pressOk();
    // The new database knows of no stored picture, so the whole list is downloaded again.
    untilText("38/38");
    until("MainGameLayer");
    EXPECT_EQ(files::read(database() + ".damaged"), kScribbles);
}

/// The text with a CR put before each LF from `from` on.
std::string returnedFrom(std::string text, std::size_t from) {
    // After the insertion, end is the CR and end + 1 the LF, so the search goes on at end + 2. In
    // "a\nb\n" the LF at 1 moves to 2, and the search from 3 finds the next at 4. From end + 1 it
    // would find the same LF for ever.
    for (auto end = text.find('\n', from); end != std::string::npos; end = text.find('\n', end + 2)) {
        text.insert(end, 1, '\r');
    }
    return text;
}

TEST_F(DamagedSave, PreferencesWithOtherLineEndsAreTheSameCastle) {
    const struct {
        const char* name;
        std::string (*spoil)(std::string);
    } cases[] = {
        {"crlf", [](std::string text) { return returnedFrom(std::move(text), 0); }},
        {"noend", [](std::string text) { return text.substr(0, text.size() - 1); }},
        // An LF store with its lines after the header re-saved in CR LF, check key and all.
        {"mixed", [](std::string text) { return returnedFrom(text, text.find('\n') + 1); }},
        // An editor that trims the ends of lines takes the tabs of the empty values, and the player added
        // blank lines.
        {"trimmed",
         [](std::string text) {
             std::string edited = "\n";
             for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
                  start = end + 1) {
                 const std::string_view line = std::string_view(text).substr(start, end - start);
                 // For a line of blanks find_last_not_of gives npos, and npos + 1 is 0, which
                 // leaves an empty line. For "a\t" it gives 0, and one character stays.
                 edited.append(line.substr(0, line.find_last_not_of(" \t") + 1)).append("\n\n");
             }
             return edited;
         }},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.name);
        begin({.name = given.name});
        // The title shows the player's number taken from a thousand million, in hex: uid 1 shows
        // as ID:3b9ac9ff. It is noted before the spoiling, to be looked for after it.
        const std::string id = fmt::format("ID:{:x}", 1'000'000'000 - pref::uid.get());
        // The store is edited between two runs, so that the running game cannot write over the
        // edit.
        stop();
        const std::string store = dataFolder(given.name) + "/" + std::string(preferences::kFileName);
        files::write(store, given.spoil(*files::read(store)));

        launch({.name = given.name});
        press(kSkip);
        until("StartMenu");
        ASSERT_TRUE(showsText(id));
        press("button_start.png");
        until("MainGameLayer");
        EXPECT_TRUE(showsText(std::string("魔王") + given.name));
        EXPECT_FALSE(files::exists(store + ".damaged"));
    }
}

}  // namespace
}  // namespace vexhold
