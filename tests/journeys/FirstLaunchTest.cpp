/*
 * Follows the requests of a first launch against a scripted server: download, registration, then
 * the castle. A second launch must reach the castle with the same identity and without the
 * download. The request log is emptied between stages, so each expected list of steps covers one
 * stage only and depends on where it was last cleared.
 */
#include "support/Online.h"

namespace vexhold {
namespace {

using namespace testing;

class FirstLaunch : public test::Online, public WithParamInterface<bool> {
protected:
    void launchAndStart() {
        launch({.shortScreen = GetParam(), .serverUrl = wire.url()});
        // Drops what the launch itself sent, leaving only the requests that follow the start
        // button.
        wire.forgetRequests();
        press(kSkip);
        until("StartMenu");
        press("button_start.png");
    }
};

TEST_P(FirstLaunch, LeadsFromTheIntroToTheCastleAndTheSecondDownloadsNothing) {
    launchAndStart();
    until("DownloadFile");
    EXPECT_EQ(wire.steps(), "3 16");
    EXPECT_TRUE(showsText("0/38"));
    untilText("38/38");
    // Short screens fetch the smaller set of pictures.
    EXPECT_THAT(wire.requests().back().path, HasSubstr(GetParam() ? "/sd/" : "/hd/"));
    wire.forgetRequests();

    until("StartRegLayer");
    EXPECT_EQ(engine::audio::currentMusic(), "game_image25.mp3");
    const engine::Point centre = engine::windowCentre();
    tap(centre + engine::Point{0, 60});
    type("黑 暗+王");
    press(kSet);
    untilText("快起床啦");
    // Steps 3 and 16 appear again because the log was cleared after the download, and they are
    // repeated before registration.
    EXPECT_EQ(wire.steps(), "3 16 15 18 ntimer.php 1 2");
    EXPECT_EQ(wire.parameters("3"), "1,start,1");
    for (const char* step : {"16", "15", "18"}) EXPECT_EQ(wire.parameters(step), "1,start");
    EXPECT_EQ(wire.parameters("ntimer.php"), "0,");
    EXPECT_EQ(wire.parameters("1"), pref::user_uuid.get() + "," + Settings::shared().placeholderKey);
    // The name holds a space and a plus sign, which would be confused in a form if sent unencoded.
    EXPECT_EQ(wire.parameters("2"), Common::urlencode(me() + ",黑 暗+王,1,1000,0,1,1,10,10,0"));

    wire.forgetRequests();
    for (const char* page : {"快起床啦", "即先祖大魔王離世", "老臣聽聞"}) {
        EXPECT_TRUE(showsText(page));
        tap(centre);
    }
    until("MainGameLayer");
    // Step 17 joins the list now that there is a registered player.
    EXPECT_EQ(wire.steps(), "3 17 16 15 18 ntimer.php 11 12 getlist.php 13");
    EXPECT_THAT(texts(), IsSupersetOf({"魔王黑 暗+王", "1000G"}));
    EXPECT_TRUE(showsText(DB::getFlagitiousData(1).comment));
    EXPECT_TRUE(Common::isValidStateUserInfo() && Common::isValidStateBattleInfo() &&
                Common::isValidStateParam());

    const std::string identity = me();
    skip(600);
    launchAndStart();
    until("MainGameLayer");
    // Step 6 leads the list only on this later launch, after the skipped time.
    EXPECT_EQ(wire.steps(), "6 3 17 16 15 18 ntimer.php 11 12 getlist.php 13");
    EXPECT_EQ(me(), identity);
}

INSTANTIATE_TEST_SUITE_P(Screen, FirstLaunch, Bool(),
                         [](const auto& info) { return info.param ? "Short" : "Tall"; });

}  // namespace
}  // namespace vexhold
