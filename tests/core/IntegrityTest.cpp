/*
 * Tests the sealing of saved preferences, where each group of values has an encoded copy that a
 * check compares with the live values. Writes inside a GuardedWrite renew the copy; writes outside
 * it leave it behind and count as tampering. The isValidState checks repair as well as report:
 * values come back from a readable copy, and an unreadable copy is made anew from the values.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/Common.h"
#include "core/GuardedWrite.h"
#include "core/InterfaceJNI.h"
#include "core/Pref.h"
#include "core/Settings.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace vexhold {
namespace {

class Integrity : public testing::Test {
protected:
    // The guard seals uid 42 and point 1000 as it goes out of scope; later tests count on these
    // two numbers.
    Integrity() {
        GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo, Guard::Param});
        pref::uid.set(42);
        pref::point.set(1000);
    }

    // Takes off the Base64 first and then the XOR, which undoes itself when applied again with the
    // same key.
    static std::string record(pref::Text copy, const std::string& key) {
        return Common::xorEncode(InterfaceJNI::decodingBase64(copy.get()), key);
    }
    static std::string sealed(const std::string& record) {
        return InterfaceJNI::encodingBase64(Common::xorEncode(record, Settings::shared().userInfoKey));
    }
    std::string onDisk() const { return *engine::files::read(save.file(engine::preferences::kFileName)); }

    test::TempSave save;
    test::FakeHost host;
};

TEST_F(Integrity, RecordsKeepTheLayoutThatSavedGamesHave) {
    {
        GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo, Guard::Param});
        int value = 0;
        // Numbering the keys in turn shows the place of each in its record: flagitious is 1,
        // battlepoint 10, delcnt 15. A reordered field would no longer match the records in
        // existing saves.
        for (auto key : {pref::flagitious, pref::kingno, pref::exp, pref::maxfloor, pref::monsbox,
                         pref::trapbox, pref::rticket, pref::motenum, pref::motelevel, pref::battlepoint,
                         pref::battleexp, pref::stockpoint, pref::stockexp, pref::battlehold, pref::delcnt,
                         pref::losecnt, pref::isMode, pref::motestart}) {
            key.set(++value);
        }
        pref::point.set(-5);
        pref::mons99.set(true);
        pref::gossiptime.set("2024-01-01 00:00:01");
        pref::deadtime.set("2024-01-01 00:00:02");
    }
    const Settings& keys = Settings::shared();
    EXPECT_EQ(record(pref::randomA, keys.userInfoKey), "9,42,-5,1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(record(pref::randomB, keys.battleInfoKey), "2,10,11,12,13,14");
    EXPECT_EQ(record(pref::randomC, keys.paramKey),
              "4,2024-01-01 00:00:01,15,16,1,,0,2024-01-01 00:00:02,17,18,");
    EXPECT_TRUE(Common::isValidStateUserInfo());
    EXPECT_TRUE(Common::isValidStateBattleInfo());
    EXPECT_TRUE(Common::isValidStateParam());
}

TEST_F(Integrity, TheTraceOfASealLeavesOutTheStoredForm) {
    testing::internal::CaptureStdout();
    Common::changeStateUserInfo();
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("stream=9,42,1000,"), std::string::npos);
    EXPECT_EQ(trace.find(pref::randomA.get()), std::string::npos);
}

TEST_F(Integrity, TamperedValuesOfEveryTypeArePutBack) {
    pref::delcnt.set(9);
    pref::isMax.set(true);
    pref::gossiptime2.set("2999-01-01 00:00:00");
    EXPECT_FALSE(Common::isValidStateParam());
    EXPECT_EQ(pref::delcnt.get(), 0);
    EXPECT_FALSE(pref::isMax.get());
    EXPECT_EQ(pref::gossiptime2.get(), "");

    pref::point.set(999999);
    {
        // Opening the guard puts the tampered 999999 back to 1000 before the write, so the sum is
        // 900 and not 999899.
        GuardedWrite guard(Guard::UserInfo);
        pref::point.add(-100);
    }
    engine::preferences::reload();
    EXPECT_TRUE(Common::isValidStateUserInfo());
    EXPECT_EQ(pref::point.get(), 900);
}

TEST_F(Integrity, ADamagedCopyIsResealedFromTheLiveValues) {
    // The copies fail in turn on their first number, on too few fields (3 and 11 where 12 belong),
    // on a field that is no number, on another group's key and on the encoding.
    for (const std::string& damaged :
         {sealed("8,1,1,1,1,1,1,1,1,1,1,1"), sealed("9,1,1"), sealed("9,1,1,1,1,1,1,1,1,1,1"),
          sealed("9,1,x!,1,1,1,1,1,1,1,1,1"), pref::randomC.get(), std::string("*** not Base64")}) {
        pref::randomA.set(damaged);
        EXPECT_FALSE(Common::isValidStateUserInfo()) << damaged;
        EXPECT_EQ(pref::uid.get(), 42);
        EXPECT_EQ(pref::point.get(), 1000);
        EXPECT_TRUE(Common::isValidStateUserInfo());
    }
}

TEST_F(Integrity, AnEmptyCopyAcceptsTheLiveValues) {
    pref::randomA.set("");
    pref::point.set(7);
    // With no copy to compare, the check takes 7 as it stands and seals it, so the later 8 is
    // undone to 7.
    EXPECT_TRUE(Common::isValidStateUserInfo());
    pref::point.set(8);
    EXPECT_FALSE(Common::isValidStateUserInfo());
    EXPECT_EQ(pref::point.get(), 7);
}

TEST_F(Integrity, NestedScopesKeepTheOuterWritesAndSaveNothingEarly) {
    const std::string before = onDisk();
    {
        GuardedWrite outer(Guard::UserInfo);
        pref::point.add(2000);
        {
            GuardedWrite inner({Guard::UserInfo, Guard::Param});
            pref::delcnt.add(1);
        }
        // The inner scope has ended, yet the file stays untouched until the outer one ends too.
        // The delcnt write is then saved along with its own group's copy.
        EXPECT_EQ(onDisk(), before);
    }
    engine::preferences::reload();
    EXPECT_TRUE(Common::isValidStateUserInfo());
    EXPECT_TRUE(Common::isValidStateParam());
    EXPECT_EQ(pref::point.get(), 3000);
    EXPECT_EQ(pref::delcnt.get(), 1);
}

TEST_F(Integrity, SumsStopAtTheEndsOfTheRange) {
    GuardedWrite guard(Guard::UserInfo);
    EXPECT_EQ(pref::point.add(INT_MAX), INT_MAX);
    // Starting from -2 matters: 0 plus INT_MIN would still fit in an int and show no stop at the
    // end.
    pref::exp.set(-2);
    EXPECT_EQ(pref::exp.add(INT_MIN), INT_MIN);
}

}  // namespace
}  // namespace vexhold
