/*
 * Plays the intro through to the start menu and then the menu's repair, checking stored
 * preferences and database rows beside what the screen shows. The first test launches without
 * preparing a player, while the other two call a begin step first. Within a test, each step
 * carries on from the time and state that the last one left.
 */
#include <fmt/core.h>

#include "core/Deed.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "startup/StartMenu.h"
#include "support/Online.h"

namespace vexhold {
namespace {

using namespace engine;
using namespace testing;

class Title : public test::Online {};

TEST_F(Title, FollowsTheIntroByItselfAndOffersANewPlayerNoRepair) {
    launch();
    until("IntroLayer", 1);
    wait(1.9);
    EXPECT_FALSE(showsPicture("opening.png")) << "the picture waits two seconds";
    wait(0.2);
    EXPECT_TRUE(showsPicture("opening.png"));
    // Added to the 1.9 and 0.2 seconds above, this makes 61.5, so the menu must appear within the
    // second that follows.
    wait(59.4);
    EXPECT_EQ(screen(), "IntroLayer");
    EXPECT_FALSE(audio::isMusicPaused());
    until("StartMenu", 1);
    EXPECT_TRUE(pref::isSound.get() && pref::isHPView.get());
    EXPECT_EQ(pref::version_key.get(), 13);
    EXPECT_FALSE(showsPicture("button14_1.png"));
    EXPECT_FALSE(showsText("ID:"));
}

TEST_F(Title, APatientPlayerWinsTheIntrosHiddenKingOnce) {
    begin();
    {
        const Deed deed;
        pref::isSound.set(false);
    }
    launch();
    // The first test's intro has given way by about 62.5 seconds, so at 70 this one must still be
    // holding on for the king.
    wait(70);
    EXPECT_TRUE(audio::isMusicPaused());
    press("king15_1.png");
    EXPECT_TRUE(showsText("被發現了～"));
    until("StartMenu", 2);
    EXPECT_TRUE(DB::getmyKingData(15));
    EXPECT_THAT(DB::getMyZukanCheck(ZukanType::King, 15), SizeIs(1));
    // The ID is a hexadecimal difference: a uid of 1 would show as 3b9ac9ff.
    EXPECT_TRUE(showsText(fmt::format("ID:{:x}", 1'000'000'000 - pref::uid.get())));
    EXPECT_FALSE(pref::isSound.get());

    launch();
    until("StartMenu", 63);
}

TEST_F(Title, TheRepairEmptiesCastleAndDownloadsAtMostOnceAnHour) {
    beginOnline();
    placeMonster(12, 1, {160, 260});
    placeTrap(5, 1, {100, 200});
    DB::regEnemyStatus(1, 10);
    open(StartMenu::scene());
    press("button14_1.png");
    press(kNo);
    EXPECT_THAT(DB::getTrapListData(1), SizeIs(1));

    press("button14_1.png");
    press(kYes);
    EXPECT_TRUE(showsText("資料修復中…"));
    untilText("資料修復完成");
    EXPECT_THAT(DB::getMonsListData(MonsStatus::NotDead, kOffFloor), SizeIs(1));
    EXPECT_THAT(DB::getTrapListData(kOffFloor), SizeIs(1));
    EXPECT_THAT(DB::getenemyList(kOffFloor), IsEmpty());
    EXPECT_FALSE(files::exists(files::writablePath("mons1.png")));
    pressOk();

    preferences::reload();
    // With the 5 seconds further down this makes 3600, so the first press falls just short of the
    // hour.
    skip(3595);
    press("button14_1.png");
    EXPECT_TRUE(showsText("無法連續操作"));
    pressOk();
    skip(5);
    press("button14_1.png");
    press(kNo);

    press("button_start.png");
    untilText("38/38");
    untilSynchronised();
}

}  // namespace
}  // namespace vexhold
