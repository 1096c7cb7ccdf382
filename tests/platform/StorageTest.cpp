/*
 * Checks that saved preferences survive awkward values, foreign editors, failed writes and a
 * killed process, and that the digest functions code and decode correctly. Each preferences test
 * has a temporary save of its own. The usual path is to set values, flush them, change the file or
 * its surroundings by hand, reload and compare. A store that can't be read must be set aside under
 * a new name; one that is merely untidy must read the same and leave no such copy.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>

#include "engine/system/Digest.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "support/TempFolder.h"

namespace {

namespace files = engine::files;
namespace prefs = engine::preferences;
using namespace std::string_literals;

class Preferences : public testing::Test {
protected:
    vexhold::test::TempSave save;
    // Built from save, so it has to be declared after it.
    const std::string store = save.file(prefs::kFileName);
};

TEST_F(Preferences, KeepsWhatWasFlushedAndNothingElse) {
    // Contains what the store itself uses as structure, a tab between key and value and a line
    // break after each entry, besides a zero byte, a byte that isn't UTF-8 and a written-out
    // backslash n.
    const std::string awkward = "魔王\tend\nend\n\\n\\\0\xff\r"s;
    prefs::setString("name\t", awkward);
    prefs::setInt("low", INT_MIN);
    prefs::setBool("on", true);
    prefs::setDouble("huge", 1e300);
    ASSERT_TRUE(prefs::flush());
    prefs::setInt("unflushed", 7);

    prefs::reload();
    EXPECT_EQ(prefs::getString("name\t"), awkward);
    EXPECT_EQ(prefs::getInt("low"), INT_MIN);
    EXPECT_TRUE(prefs::getBool("on"));
    EXPECT_EQ(prefs::getDouble("huge"), 1e300);
    // A number too large for an int is cut to the nearest limit.
    EXPECT_EQ(prefs::getInt("huge"), INT_MAX);
    EXPECT_EQ(prefs::getInt("unflushed"), 0);
}

TEST_F(Preferences, EveryUnreadableStoreIsSetAside) {
    prefs::setInt("point", 1000);
    prefs::flush();
    const std::string whole = *files::read(store);
    // Without its closing end line a store counts as cut short, even if every entry before that is
    // whole.
    const std::string cutShort = whole.substr(0, whole.rfind("end"));
    std::string keyless = whole;
    // A space where the tab belongs leaves this line without a key. The line inserted below starts
    // with the tab, so its key is empty.
    keyless.insert(keyless.rfind("end"), "point 2\n");
    std::string emptyKey = whole;
    emptyKey.insert(emptyKey.rfind("end"), "\tjunk\n");
    std::string cutShortOfReturns = cutShort + "\n\n";
    std::ranges::replace(cutShortOfReturns, '\n', '\r');

    const std::string damaged[] = {cutShort, "garbage", keyless, cutShortOfReturns, "\xEF\xBB\xBF" + cutShort,
                                   emptyKey};
    for (const std::string& text : damaged) {
        files::write(store, text);
        prefs::reload();
        EXPECT_FALSE(prefs::contains("point"));
        // The game goes on with an empty store, and this flush puts a good file back in place
        // before the next damaged one is written.
        prefs::setInt("point", 1);
        EXPECT_TRUE(prefs::flush());
    }
    EXPECT_EQ(files::read(store + ".damaged"), damaged[0]);
    // The first copy has no number and the second is ".damaged2", so copy n holds damaged[n - 1],
    // up to ".damaged6". No copy overwrites an earlier one.
    for (std::size_t copy = 2; copy <= std::size(damaged); ++copy) {
        EXPECT_EQ(files::read(store + ".damaged" + std::to_string(copy)), damaged[copy - 1]);
    }
}

TEST_F(Preferences, AStoreCopiedWithCarriageReturnsReadsTheSame) {
    const std::string returns = "\r魔王\r\r";
    prefs::setString("name", returns);
    prefs::flush();
    std::string copied = *files::read(store);
    // Inserting the CR moves the line break to end + 1, so the search goes on at end + 2. Starting
    // any earlier would find the same break again and never finish.
    for (auto end = copied.find('\n'); end != std::string::npos; end = copied.find('\n', end + 2)) {
        copied.insert(end, 1, '\r');
    }

    std::string returnsAlone = *files::read(store);
    std::ranges::replace(returnsAlone, '\n', '\r');

    // Every line ending in CR LF, the same without its last two characters, and CR alone. The
    // value's own returns at both ends must not be taken for line ends in any of them.
    for (const std::string& text : {copied, copied.substr(0, copied.size() - 2), returnsAlone}) {
        files::write(store, text);
        prefs::reload();
        EXPECT_EQ(prefs::getString("name"), returns);
    }
    EXPECT_FALSE(files::exists(store + ".damaged"));

    // The writer once kept a value's CRs as they were; those that end no line are still the value's.
    files::write(store, "preferences 1\nname\t\r魔王\r\rx\nend\n");
    prefs::reload();
    EXPECT_EQ(prefs::getString("name"), "\r魔王\r\rx");
}

TEST_F(Preferences, AStoreThatAnEditorTouchedReadsTheSame) {
    // The cases below rely on the order login, name, point in the file: "\nlogin" marks the end of
    // the header, "\t\nname" the empty value of login, and "\npoint" the end of name's line.
    prefs::setString("login", "");
    prefs::setString("name", "魔王");
    prefs::setInt("point", 1000);
    prefs::flush();
    const std::string ours = *files::read(store);
    // Returns a copy of the store with the text added in front of the first match.
    const auto with = [&ours](std::string_view before, std::string_view added) {
        std::string text = ours;
        return text.insert(text.find(before), added);
    };
    const auto endedIn = [&ours](std::string_view end) {
        std::string text;
        for (const char c : ours) {
            if (c == '\n') {
                text.append(end);
            } else {
                text.push_back(c);
            }
        }
        return text;
    };
    const std::string returns = endedIn("\r\n");
    std::string mixed = returns;
    // Removes just the CR, so that name's line ends in LF alone while the others keep CR LF.
    mixed.erase(mixed.find("\r\npoint"), 1);

    const std::pair<const char*, std::string> cases[] = {
        {"a blank line after the end", ours + "\n"},
        {"spaces after the end, and white lines", ours.substr(0, ours.size() - 1) + "  \n \t\n\n"},
        {"a byte order mark", "\xEF\xBB\xBF" + ours},
        {"CR alone", endedIn("\r")},
        {"CR LF that lost its last LF", returns.substr(0, returns.size() - 1)},
        {"CR LF with a line in LF alone", mixed},
        {"CR LF with a white line after the end", returns + " \r\n"},
        {"LF with a line in CR LF", with("\npoint", "\r")},
        {"LF with the lines after the first in CR LF", std::string(returns).erase(returns.find('\n') - 1, 1)},
        {"a tab after the end", ours.substr(0, ours.size() - 1) + "\t\n"},
        {"the tab of an empty value trimmed", std::string(ours).erase(ours.find("\t\nname"), 1)},
        {"a blank line before the header", "\n" + ours},
        {"blank lines among the entries", with("point", "\n\r\n")},
        {"white space after the header", with("\nlogin", " \t")},
    };
    for (const auto& [variant, text] : cases) {
        SCOPED_TRACE(variant);
        files::write(store, text);
        prefs::reload();
        EXPECT_EQ(prefs::getString("name"), "魔王");
        EXPECT_EQ(prefs::getString("point"), "1000");
        // Tells a key kept with an empty value from one that was lost.
        EXPECT_TRUE(prefs::contains("login"));
        EXPECT_EQ(prefs::getString("login"), "");
    }
    EXPECT_FALSE(files::exists(store + ".damaged"));
}

TEST_F(Preferences, AFailedFlushLosesNothing) {
    prefs::setInt("point", 1);
    prefs::flush();
    const auto before = files::read(store);

    // A folder in the place of the temporary file makes the flush fail while the store itself
    // stays as it was.
    std::filesystem::create_directory(store + ".tmp");
    prefs::setInt("point", 2);
    EXPECT_FALSE(prefs::flush());
    EXPECT_EQ(files::read(store), before);

    std::filesystem::remove(store + ".tmp");
    // The value 2 was kept in memory through the failure, so it is written now without being set
    // again.
    EXPECT_TRUE(prefs::flush());
    prefs::reload();
    EXPECT_EQ(prefs::getInt("point"), 2);
}

TEST_F(Preferences, AKillWhileFlushingLeavesOneWholeStore) {
    // Makes each flush long enough for the kill to have a fair chance of falling in the middle of
    // one.
    prefs::setString("ballast", std::string(200'000, 'x'));
    prefs::flush();
    for (int round = 1; round <= 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Only the child, where fork() returned 0, enters this loop, and it never leaves it by
        // itself. Both keys get the same count before each flush, so a store mixed from two
        // flushes would show different numbers.
        for (int count = 1; child == 0; ++count) {
            prefs::setInt("first", count);
            prefs::setInt("last", count);
            prefs::flush();
        }
        // Kills the child a little later each round, from 1.7 ms up to 20.4 ms, to catch it at
        // different points.
        usleep(1700 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        // The child's changes were made in its own memory, so the parent sees them only by reading
        // the file. If the kill came before the first flush of all, both keys read 0 and are still
        // equal.
        prefs::reload();
        ASSERT_TRUE(prefs::contains("ballast"));
        EXPECT_EQ(prefs::getInt("first"), prefs::getInt("last"));
    }
}

TEST(Digest, MatchesThePublishedVectors) {
    using namespace engine::digest;
    // One, two and three bytes cover two, one and no padding signs. The last text ends in a zero
    // byte, which must be coded and come back.
    for (const auto& [plain, coded] :
         {std::pair{""s, ""}, {"f"s, "Zg=="}, {"fo"s, "Zm8="}, {"foo"s, "Zm9v"}, {"a\0"s, "YQA="}}) {
        EXPECT_EQ(toBase64(plain), coded);
        EXPECT_EQ(fromBase64(coded), plain);
    }
    // Missing padding, foreign characters and blanks each give an empty result instead of a partly
    // decoded one.
    for (const char* bad : {"Zg", "!!!!", "    "}) EXPECT_EQ(fromBase64(bad), "") << bad;
    EXPECT_EQ(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
