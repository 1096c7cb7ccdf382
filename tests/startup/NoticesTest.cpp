/*
 * Runs the online start-up against a scripted server to check how notices are shown, taken and
 * reported, and how the reward for a partner app is paid. Request 13 fetches the notices and
 * request 14 reports one as read, so a test scripts a reply, enters the hub, presses the popup's
 * button and then compares the saved values with the requests sent. A gift has to be in the save
 * before it is reported, and an isCheck mark keeps it from being given twice. The PartnerApps
 * tests reuse the same fixture and also call the partners functions directly, with a FakeHost
 * standing for the device.
 */
#include <fmt/core.h>

#include "core/HostCallbacks.h"
#include "engine/system/Files.h"
#include "server/Database.h"
#include "startup/Notices.h"
#include "startup/PartnerApps.h"
#include "support/Column.h"
#include "support/FakeHost.h"
#include "support/Online.h"
#include "support/ReadOnly.h"

namespace vexhold {
namespace {

using namespace engine;
using namespace testing;

class Notices : public test::Online {
protected:
    void SetUp() override { beginOnline(); }

    // A notice takes six fields in the reply, and its message comes before its title. The wait is
    // for the message, because a notice of kind infourl carries its link as the title and does not
    // show it.
    void untilNotice(int infono, const std::string& kind, int value, const std::string& title = "標題") {
        wire.answer("13", fmt::format("13,{},{},{},內容,{},0", infono, kind, value, title));
        nav::toHub();
        untilText("內容");
    }

    /// Takes the notice, and has the report fail so that the castle does not follow.
    void receive(int infono, const std::string& kind, int value) {
        untilNotice(infono, kind, value);
        // The failure has to be scripted before the button is pressed, since the press is what
        // sends the report. Error 220 then stops the run with the gift already given.
        wire.fail("14");
        pressOk();
        untilError(220);
        EXPECT_EQ(wire.parameters("14"), fmt::format("{},{}", me(), infono));
    }

    static std::vector<int> ownedKinds() {
        return test::column(DB::getMonsListALLData(), &OwnedMonster::monsterno);
    }
};

TEST_F(Notices, AGiftIsGivenOnceHoweverOftenItsReportFails) {
    // The player starts with 1000 points, so a gift of 300 makes 1300, and that figure has to
    // survive the repeated deliveries below.
    receive(1, "point", 300);
    EXPECT_EQ(pref::point.get(), 1300);

    // A refused report gives 213 where an unreachable server gave 220. The scripted reply to 13
    // still stands, so the notice is shown again, but taking it adds nothing.
    wire.answer("14", "-1");
    pressOk();
    untilText("內容");
    pressOk();
    untilError(213);
    EXPECT_EQ(pref::point.get(), 1300);
    EXPECT_TRUE(Common::isValidStateUserInfo());

    wire.answer("14", "14");
    pressOk();
    untilText("內容");
    pressOk();
    until("MainGameLayer");
}

TEST_F(Notices, AGiftThatCouldNotBeSavedIsNotReportedReadAndComesAgain) {
    untilNotice(1, "point", 300);
    {
        // The save fails only while this object lives. The inner braces end it, so the next
        // attempt can write again.
        const test::ReadOnlyFolder folder(dataFolder());
        pressOk();
        EXPECT_TRUE(showsText("保存失敗"));
    }
    // A failed save undoes the gift and leaves the notice unchecked, which is why it can come back
    // and be given in full later.
    EXPECT_EQ(pref::point.get(), 1000);
    EXPECT_FALSE(DB::getInfoData(1)->isCheck);
    pressOk();
    untilText("內容");
    EXPECT_THAT(wire.steps(), Not(HasSubstr("14")));
    pressOk();
    until("MainGameLayer");
    EXPECT_EQ(pref::point.get(), 1300);
    EXPECT_THAT(wire.steps(), EndsWith("14"));
}

TEST_F(Notices, TheServerSendsANoticeUntilItIsRead) {
    // The notice is written into the server's own database here, so the real reply is tested and
    // not a scripted one.
    server::Database operators(serverFolder() + "/server.db", server::Database::Access::ReadWrite);
    operators.transact([&] {
        operators.run(
            "INSERT INTO notices (kind, value, title, message) VALUES ('rticket', 2, '謝禮', '請收下')");
    });
    nav::toHub();
    untilText("請收下");
    EXPECT_TRUE(showsText("謝禮"));
    pressOk();
    until("MainGameLayer");
    EXPECT_EQ(pref::rticket.get(), 2);
    // The second run ends at 13 without a 14, which shows that the server has stopped sending the
    // notice it was told about.
    synchronise();
    EXPECT_THAT(wire.steps(), EndsWith("13"));
}

TEST_F(Notices, EachKindGivesWhatItSays) {
    receive(1, "rticket", 3);
    EXPECT_EQ(pref::rticket.get(), 3);
    // 1000 plus the largest int would overflow, so the sum has to stop at kMaxPoint.
    receive(2, "point", 2'147'483'647);
    EXPECT_EQ(pref::point.get(), pref::kMaxPoint);
    receive(3, "message", 5);
    // A plain message gives nothing and is not marked as checked, unlike the gifts.
    EXPECT_FALSE(DB::getInfoData(3)->isCheck);

    // Monsters 12 and 98 are handed over. 99 and 5000 add no monster, yet notice 6 still counts as
    // checked, so a gift that yields nothing is settled too.
    receive(4, "mons", 12);
    receive(5, "mons", 98);
    receive(6, "mons", 99);
    receive(7, "mons", 5000);
    EXPECT_THAT(ownedKinds(), ElementsAre(12, 98));
    EXPECT_THAT(test::column(DB::getMonsListALLData(), &OwnedMonster::hp),
                ElementsAre(DB::findMonster(12)->hp, 220));
    EXPECT_THAT(DB::getMyZukanList(ZukanType::Monster, false), SizeIs(2));
    EXPECT_TRUE(pref::mons98.get());
    EXPECT_FALSE(pref::mons99.get());
    EXPECT_TRUE(DB::getInfoData(6)->isCheck);
}

TEST_F(Notices, CleaningDropsOnlyKindsThatTrulyDoNotExist) {
    placeMonster(12, 1, {160, 260});
    // Monster 5000 is the kind that the master data does not know. Monster 12 and trap 5 are known
    // and have to survive the cleaning.
    placeMonster(5000, kOffFloor, {});
    placeTrap(5, 1, {100, 200});
    DB::regBrainwashList(1, 10);

    const std::string master = files::writablePath(basedb_file_name);
    const std::string sound = files::read(master).value();
    // With the master data unreadable, no kind can be looked up and each would seem unknown.
    // Cleaning must then drop nothing, so 5000 is still owned.
    files::write(master, "damaged");
    DB::regInfoData(1, "clean", 0, "", "");
    notices::take(1, notices::Cleaning::Thorough);
    EXPECT_THAT(ownedKinds(), ElementsAre(12, 5000));
    EXPECT_THAT(DB::getBrainwashList(SoldierGroup::All), SizeIs(1));

    files::write(master, sound);
    receive(2, "clean", 0);
    EXPECT_THAT(ownedKinds(), ElementsAre(12));
    // Cleaning takes the remaining units off their floors but keeps them: monster 12 is still
    // owned, and the trap is now found under kOffFloor.
    EXPECT_THAT(DB::getMonsListData(MonsStatus::NotDead, 1), IsEmpty());
    EXPECT_THAT(DB::getTrapListData(kOffFloor), SizeIs(1));
    EXPECT_EQ(pref::user_uuid.get(), "");
}

TEST_F(Notices, ALinkOpensOnlyOnYesAndIsReadEitherWay) {
    test::FakeHost host;
    wire.fail("14");
    // Calls pile up in the one FakeHost, so the refusal has to come first: no opening after it,
    // one after the yes. Error 220 in both rounds shows that the report is sent for either answer.
    for (const auto& [button, opened] : {std::pair{kNo, 0}, {kYes, 1}}) {
        untilNotice(8, "infourl", 0, "https://example.org/news");
        EXPECT_FALSE(showsText("example.org"));
        press(button);
        untilError(220);
        EXPECT_THAT(host.calls, Contains("notice_url(https://example.org/news)").Times(opened));
    }
}

TEST_F(Notices, SeveralAreOnlyStoredAndAnnounced) {
    // Two groups of six fields make two notices. More than one is not opened at start-up: a
    // summary appears, no 14 is sent, and both stay unchecked.
    wire.answer("13", "13,1,point,300,甲,一,0,2,rticket,1,乙,二,0");
    nav::toHub();
    untilText("您有多封新消息");
    pressOk();
    until("MainGameLayer");
    EXPECT_THAT(wire.steps(), EndsWith("13"));
    EXPECT_THAT(test::column(DB::getInfoDataList(), &Notice::isCheck), ElementsAre(0, 0));
}

class PartnerApps : public Notices {
protected:
    // Only the first entry has both a package name and an appId as strings. The others lack one of
    // them, are no object, or have a number for a name, and must be passed over without harm.
    static constexpr const char* kList = R"([{"packagename": "org.example.a", "appId": "A"},
        {"packagename": "org.example.b"}, {"appId": "C"}, 7, {"packagename": 5}])";

    // The default limit is worked out anew at each call, so it lies ahead of the clock at that
    // moment.
    static void promise(const char* kind, const std::string& limit = Common::nowDateStr(1)) {
        callbacks::makeRewardInfoFile("A", kind, "500", limit);
    }
    static bool promiseStands() { return files::exists(files::writablePath(callbacks::kRewardInfoFile)); }
    static std::string seenFile() { return files::writablePath(partners::kSeenAppsFile); }
};

TEST_F(PartnerApps, ANewlyInstalledAppIsReportedAndRewardedOnce) {
    test::FakeHost host;
    host.answers["checkApplist"] = true;
    wire.answer("getlist.php", kList);
    // Failing 13 stops the run at error 219, after the reward has been paid and before any notice
    // comes up.
    wire.fail("13");
    promise("p");
    nav::toHub();
    untilText("已贈送500G");
    EXPECT_FALSE(promiseStands());
    pressOk();
    untilError(219);

    // A new promise for an app already seen is not paid: the points stay at 1000 + 500 and the
    // promise stands. The entry without an appId is still looked up, twice over the two runs.
    promise("p");
    synchroniseUpToNotices();
    EXPECT_EQ(pref::point.get(), 1500);
    EXPECT_TRUE(promiseStands());
    EXPECT_THAT(host.calls, Contains(StartsWith("GBMsendAppId")).Times(1));
    EXPECT_THAT(host.calls, Contains("checkApplist(org.example.b)").Times(2));
}

TEST_F(PartnerApps, TheRewardNeedsTheAppALimitAheadAndAKnownKind) {
    test::FakeHost host;
    promise("r");
    host.answers["checkApplist"] = false;
    EXPECT_FALSE(partners::reportNewInstalls(kList));
    host.answers["checkApplist"] = true;
    for (const std::string& limit : {std::string(), Common::nowDateStr(-1)}) {
        promise("r", limit);
        EXPECT_FALSE(partners::reportNewInstalls(kList));
        // App A may have been recorded as seen in this round. Without the removal, the next call
        // could return false for that reason and not because of the limit.
        files::remove(seenFile());
    }
    // An unknown kind pays nothing and leaves the promise in place.
    promise("x");
    EXPECT_EQ(partners::payReward(), std::nullopt);
    EXPECT_TRUE(promiseStands());

    promise("r");
    EXPECT_TRUE(partners::reportNewInstalls(kList));
    EXPECT_THAT(partners::payReward(), Optional(EndsWith("招募券500張")));
    EXPECT_EQ(pref::rticket.get(), 500);
}

TEST_F(PartnerApps, ARewardThatCouldNotBeSavedIsNotThankedFor) {
    promise("p");
    {
        const test::ReadOnlyFolder folder(dataFolder());
        // No thanks are returned for a reward that was not saved, and the promise stays so that it
        // can still be paid.
        EXPECT_EQ(partners::payReward(), std::nullopt);
    }
    EXPECT_EQ(pref::point.get(), 1000);
    EXPECT_TRUE(promiseStands());
}

TEST_F(PartnerApps, OnlyARealListRewritesTheSeenApps) {
    test::FakeHost host;
    host.answers["checkApplist"] = true;
    // The second key belongs to nobody in this test. It is there to show that a rewrite replaces
    // listArray and keeps the rest of the file.
    const std::string before =
        "<plist><dict><key>listArray</key><array><string>org.example.old</string></array>"
        "<key>other</key><string>kept</string></dict></plist>";
    files::write(seenFile(), before);
    // An empty reply, a web page and an object in place of an array leave the file as it was, byte
    // for byte, and so does the short array at the end.
    for (const char* list :
         {"", "<html>", R"({"a": 1, "b": 2})", R"([{"packagename": "p", "appId": "A"}])"}) {
        wire.answer("getlist.php", list);
        synchroniseUpToNotices();
        EXPECT_EQ(files::read(seenFile()), before) << list;
    }
    partners::reportNewInstalls(kList);
    EXPECT_THAT(files::read(seenFile()).value(),
                AllOf(HasSubstr("kept"), HasSubstr("org.example.a"), Not(HasSubstr("org.example.old"))));
}

}  // namespace
}  // namespace vexhold
