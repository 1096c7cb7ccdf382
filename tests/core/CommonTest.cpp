/*
 * Pins down the shared helpers for dates, text, sounds, server addresses and the personality draw.
 * The date tests stop the clock at a chosen GMT moment in a fixed zone, so their results do not
 * depend on the machine. The tests of sounds and of the player's data work on a temporary save,
 * and the draw is tested by replacing the random source with evenly spaced rolls.
 */
#include "core/Common.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <map>

#include "core/Pref.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "engine/system/Audio.h"
#include "engine/system/Clock.h"
#include "support/TempFolder.h"

namespace vexhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stops the clock in a zone one hour east of GMT, with summer time from the last Sunday of March.
void stopClockAt(std::tm gmt) {
    // POSIX counts zone offsets westwards, so -1 lies east of GMT.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // timegm reads the fields as GMT, where mktime would apply the zone just set.
    engine::clock::set(timegm(&gmt));
}

TEST(CommonDates, OffsetsCarryThroughTheCalendar) {
    // Months count from 0 and years from 1900, so this is 31 December 2023, 22:59:30 GMT and
    // 23:59:30 local time.
    stopClockAt({.tm_sec = 30, .tm_min = 59, .tm_hour = 22, .tm_mday = 31, .tm_mon = 11, .tm_year = 123});
    EXPECT_EQ(Common::nowGmtDateStr(), "2023-12-31 22:59:30");
    EXPECT_EQ(Common::nowDateStr(), "2023-12-31 23:59:30");
    EXPECT_EQ(Common::nowDateStr(0, 0, 0, 59), "2024-01-01 00:00:29");
    EXPECT_EQ(Common::nowDateStr(-31), "2023-11-30 23:59:30");
    // A fraction is added to the minute and then cut off, not turned into seconds: 59.5 stays 59,
    // and 58.5 below becomes 58.
    EXPECT_EQ(Common::nowDateStr(0, 0, 0.5f), "2023-12-31 23:59:30");
    EXPECT_EQ(Common::nowDateStr(0, 0, -0.5f), "2023-12-31 23:58:30");

    // The result is in seconds and negative for a time still to come. Text that is not a date
    // counts as no time passed.
    EXPECT_EQ(Common::pastTimeCheck(Common::nowDateStr(0, 0, 10)), -600);
    EXPECT_TRUE(Common::isAhead(Common::nowDateStr(0, 0, 0, 1)));
    EXPECT_FALSE(Common::isAhead(Common::nowDateStr()));
    EXPECT_EQ(Common::pastTimeCheck(""), 0);
    EXPECT_EQ(Common::pastTimeCheck("<html>"), 0);
}

TEST(CommonDates, GmtDifferencesIgnoreTheLocalChangeToSummerTime) {
    // In this zone the clocks jump from 02:00 to 03:00 on this day. Read as local times, 02:59:55
    // would not exist, and the two hours from 01:00:05 would shrink to one.
    stopClockAt({.tm_sec = 5, .tm_hour = 3, .tm_mday = 31, .tm_mon = 2, .tm_year = 124});
    EXPECT_EQ(Common::pastGmtTimeCheck("2024-03-31 02:59:55"), 10);
    EXPECT_EQ(Common::pastGmtTimeCheck("2024-03-31 01:00:05"), 7200);
    // Unlike pastTimeCheck, which gives 0, an unreadable date counts here as very long ago.
    EXPECT_GT(Common::pastGmtTimeCheck("<html>"), 1e9);
}

TEST(CommonText, SplitDropsOnlyAnEmptyLastField) {
    EXPECT_THAT(Common::split("1,abc,,x,", ','), ElementsAre("1", "abc", "", "x"));
    EXPECT_THAT(Common::split(",a", ','), ElementsAre("", "a"));
    // Two empty fields, of which only the last is dropped.
    EXPECT_THAT(Common::split(",", ','), ElementsAre(""));
    EXPECT_THAT(Common::split("", ','), IsEmpty());
}

TEST(CommonText, NumbersAreReadFromTheFrontAndNeverOverflow) {
    // Only decimal digits count, so "0x10" stops at the x. 4294967297 is 2^32 + 1 and would become
    // 1 if it were cut to 32 bits instead of being limited.
    const std::pair<const char*, int> cases[] = {{"12abc", 12},
                                                 {" \t-7", -7},
                                                 {"+3", 3},
                                                 {"abc", 0},
                                                 {"", 0},
                                                 {"0x10", 0},
                                                 {"4294967297", INT_MAX},
                                                 {"-99999999999999999999999", INT_MIN}};
    for (auto [text, number] : cases) EXPECT_EQ(Common::toInteger(text), number) << text;
    EXPECT_EQ(Common::toDouble(" -1.5,2"), -1.5);
    EXPECT_EQ(Common::toDouble("nan"), 0);
}

TEST(CommonText, TreatsTextAsUtf8Bytes) {
    // A space becomes %20 and not a plus sign, the tilde is encoded too, and the hex digits are
    // lower case.
    EXPECT_EQ(Common::urlencode("a b,c~-._王"), "a%20b%2cc%7e-._%e7%8e%8b");
    // A leading byte order mark is not counted.
    EXPECT_EQ(Common::strlen_utf8("\xEF\xBB\xBF大魔王"), 3);
    // The emoji counts as one, and so do the stray continuation byte and the lead byte with
    // nothing after it.
    EXPECT_EQ(Common::strlen_utf8("a😀\x80\xE7"), 4);
    EXPECT_TRUE(Common::isStringAlnum("abcXYZ123"));
    EXPECT_FALSE(Common::isStringAlnum("abc-1"));
    EXPECT_FALSE(Common::isStringAlnum("王"));

    std::string text = "a/b/";
    // The replacement contains the text sought, so the search must go on behind what was inserted
    // or it would never end.
    Common::strReplace(text, "/", "//");
    EXPECT_EQ(text, "a//b//");
}

TEST(CommonText, UnknownCodesHaveHarmlessTexts) {
    EXPECT_EQ(Common::monsPersonalityStr(Personality::Lively), "元氣中");
    for (int unknown : {-1, 0, 13}) {
        EXPECT_EQ(Common::monsPersonalityStr(Personality{unknown}), "天然呆萌");
        EXPECT_EQ(Common::monsPersonalityDetail(Personality{unknown}), "");
    }
    EXPECT_EQ(Common::monsSpeedStr(5), "非常慢");
    EXPECT_EQ(Common::monsSpeedStr(6), "");
}

TEST(CommonSounds, OnlyListedEffectsPlayAndOnlyWithSoundOn) {
    test::TempSave save;
    // Played before sound is switched on, so it must leave no trace in the list below.
    Common::soundData(Sound::Select);
    pref::isSound.set(true);
    for (int silent : {-1, 0, 14, 143}) Common::monsSoundData(silent);
    Common::soundData(Sound{23});
    Common::battleSoundData(BattleSound::None);
    EXPECT_THAT(engine::audio::recentEffects(), IsEmpty());

    Common::soundData(Sound::MoteFanfare);
    Common::battleSoundData(BattleSound::Shot);
    Common::trapSoundData(TrapSound::Explosion);
    // The code is not the number in the file name: 142 plays mons19.mp3.
    Common::monsSoundData(142);
    EXPECT_THAT(engine::audio::recentEffects(),
                ElementsAre("motelvup.mp3", "shot.mp3", "trap9.mp3", "mons19.mp3"));
}

TEST(CommonServer, DescribesThePlayerToTheChosenServer) {
    test::TempSave save;
    Settings::shared().useServer("http://example.test:81/");
    EXPECT_EQ(Common::serverUrl(), "http://example.test:81/vexhold_api/postnew.php");
    EXPECT_EQ(Common::downloadUrl(), "http://example.test:81/vexhold_api/dlnew/");

    int value = 0;
    for (auto key : {pref::uid, pref::flagitious, pref::point, pref::exp, pref::kingno, pref::maxfloor,
                     pref::monsbox, pref::trapbox, pref::rticket}) {
        // Each key gets its own number in the order of the output, so two swapped fields would
        // show.
        key.set(++value);
    }
    pref::checkkey.set("key");
    // Looks like a format string and must come out unchanged.
    pref::uname.set("{}%s");
    EXPECT_EQ(Common::userDataString(), "1,key,{}%s,2,3,4,5,6,7,8,9");
    EXPECT_EQ(Common::userDataStringFirst(), "1,48151623vex,{}%s,2,3,4,5,6,7,8,9");
}

TEST(PersonalityDraw, GivesFiveCommonAndTwoRarePersonalities) {
    std::map<int, int> shares;
    for (int roll = 0; roll < 100; ++roll) {
        // Rolls lie in the middle of each hundredth, from 0.005 to 0.995, so rounding at a border
        // cannot move one. Five shares of 18 and two of 5 make up the 100.
        draw::Override fixed([roll] { return (roll + 0.5f) / 100; });
        ++shares[code(getPersonalType())];
    }
    EXPECT_EQ(shares, (std::map<int, int>{{1, 18}, {2, 18}, {3, 18}, {4, 18}, {5, 18}, {6, 5}, {7, 5}}));
}

}  // namespace
}  // namespace vexhold
