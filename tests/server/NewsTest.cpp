/*
 * Tests what the server announces to games: files to download, notices, events and maintenance.
 * Files come from the download folder and its list.csv, while notices and events are rows that the
 * tests insert through SQL. Moving the shared clock is enough to open and close events and
 * maintenance.
 */
#include <fmt/core.h>

#include "ServerTest.h"

namespace vexhold::server {
namespace {

using News = ServerTest;

TEST_F(News, DownloadsKeepTheirNumbersAndRiseInVersionWhenTheyChange) {
    // A file is described by its number, name, the value from list.csv, its version and one more
    // field.
    EXPECT_EQ(call(16, "1,start"), "16,1,mons.plist,2,1,0,2,share.png,3,1,0");
    EXPECT_EQ(post("/vexhold_api/dlnew/hd/mons.plist?17", "").body, "large");
    EXPECT_EQ(post("/vexhold_api/dlnew/sd/mons.plist?17", "").body, "small");
    // The length is needed because of the zero byte inside the data.
    EXPECT_EQ(post("/vexhold_api/dlnew/share.png?17", "").body, std::string("\x89PNG\0\r\n", 7));

    writeDownload("sd/mons.plist", "redrawn");
    writeDownload("new.png", "new");
    writeDownload("list.csv", "new.png,3\nmons.plist,2\nshare.png,3\n");
    // The reply follows the new order of list.csv, but the numbers stay: mons.plist is still 1,
    // now in version 2, and new.png gets the next free number, 3. Changing only the sd variant is
    // enough to raise the version.
    EXPECT_EQ(call(16, "1,start"), "16,3,new.png,3,1,0,1,mons.plist,2,2,0,2,share.png,3,1,0");

    writeDownload("list.csv", "missing.png,3\n");
    EXPECT_EQ(post(kApi, "&m=16&p=1,start").status, 500);
    EXPECT_EQ(post("/vexhold_api/dlnew/missing.png", "").status, 404);
}

TEST_F(News, ANoticeComesUntilItsReaderHasReadIt) {
    const Player ann = signUp("Ann");
    const Player bob = signUp("Bob");
    EXPECT_EQ(call(13, ann), "13");
    sql().run("INSERT INTO notices (title, message) VALUES ('', 'Hello')");
    sql().run(
        "INSERT INTO notices (player, kind, value, title, message) VALUES (?, 'point', 300, 'Gift', 'Gold')",
        {ann.no});
    // Replies separate their fields with commas, so the database refuses a message that contains
    // one.
    EXPECT_THROW(sql().run("INSERT INTO notices (title, message) VALUES ('a', 'b, c')"), std::runtime_error);

    EXPECT_EQ(call(13, ann), "13,1,message,0,Hello,,0,2,point,300,Gold,Gift,0");
    // Reading a notice twice, or one that does not exist, is answered like any other reading.
    for (const char* notice : {"1", "1", "3"}) EXPECT_EQ(call(14, ann, notice), "14");
    EXPECT_EQ(call(13, ann), "13,2,point,300,Gold,Gift,0");
    // Reading is remembered per player, and the gift addressed to Ann is not shown to Bob.
    EXPECT_EQ(call(13, bob), "13,1,message,0,Hello,,0");
}

TEST_F(News, AnEventCountsWinsAndPaysItsRewardOnceAfterItsEnd) {
    const Player ann = signUp("Ann");
    const std::string starts = localDateTime(now + kDay);
    const std::string ends = localDateTime(now + 3 * kDay);
    const std::string named = fmt::format("19,1,{},{}", starts, ends);
    sql().run("INSERT INTO events (starts, ends) VALUES (?, ?)", {starts, ends});
    EXPECT_EQ(call(19, ann), "19,0");

    // The event runs from day 1 to day 3, so this is the middle of it.
    now += 2 * kDay;
    EXPECT_EQ(call(19, ann), named);
    EXPECT_EQ(call(21, ann, "1"), "21,0,0");
    EXPECT_EQ(call(20, ann, "1,9,2,"), "20");
    EXPECT_EQ(call(20, ann, "1,10,2,1"), "20");
    EXPECT_EQ(call(21, ann, "1"), "21,10,2") << "the reward state of an earlier event must not count";

    // Day 7 is four days after the end. The event is still named so that the reward can be
    // claimed, and only now is the reward state kept.
    now += 5 * kDay;
    EXPECT_EQ(call(19, ann), named);
    EXPECT_EQ(call(20, ann, "1,10,2,1"), "20");
    // A later report with an empty state must not undo the payment.
    EXPECT_EQ(call(20, ann, "1,10,2,"), "20");
    EXPECT_EQ(call(21, ann, "1"), "21,10,2,1");

    // On day 21, 18 days after its end, the event is no longer named.
    now += 14 * kDay;
    EXPECT_EQ(call(19, ann), "19,0");
}

TEST_F(News, MaintenanceIsToldByTheClockCheck) {
    const Player ann = signUp("Ann");
    const auto clock = [&] { return post("/vexhold_api/ntimer.php", "&m=99&p=" + ann.proof()).body; };
    closeForAnHour();
    EXPECT_EQ(call(3, ann, "1"), "3,13") << "a game must get as far as the clock check";
    EXPECT_EQ(clock(), "-9999");
    now += kHour;
    EXPECT_EQ(clock(), "2023-11-14 23:13:20");
}

TEST_F(News, EveryAddressThatTheGameOpensHasAPage) {
    for (const char* path : {"/vexhold_api/support.php", "/vexhold_api/rule.php", "/vexhold_api/credit.php",
                             "/vexhold_api/tarvostore.php", "/vexhold_api/migration_manual.html",
                             "/vexhold_api/event1/eventdetail.php", "/vexhold_api/event1/eventend.php",
                             "/pages/store", "/pages/developer"}) {
        EXPECT_THAT(get(path).body, testing::HasSubstr("<h1>")) << path;
    }
    EXPECT_EQ(get("/pages/other").status, 404);
}

}  // namespace
}  // namespace vexhold::server
