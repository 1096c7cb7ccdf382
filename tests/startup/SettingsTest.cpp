/*
 * Plays through the settings screen: its list of topics, the view or web page that each opens, and
 * the popups over those views. Topics are pressed by the picture of their bar, and a test then
 * looks at what is shown, what is saved, and what has gone to the server or to the FakeHost.
 * Names, switches, hints and the notice list each have their tests. A common rule is that a popup
 * takes the taps meant for whatever lies beneath it.
 */
#include <functional>

#include "core/ui/Screen.h"
#include "core/ui/Style.h"
#include "drive/Stage.h"
#include "engine/widgets/InputBox.h"
#include "startup/OtherLayer.h"
#include "startup/Player.h"
#include "support/FakeHost.h"
#include "support/Online.h"
#include "support/ReadOnly.h"

namespace vexhold {
namespace {

using namespace engine;
using namespace testing;

class SettingsScreen : public test::Online {
protected:
    void SetUp() override {
        beginOnline();
        open<OtherLayer>();
    }

    void rename(const std::string& name) {
        // The tap gives the name box the focus. While no input has it, focusedInput() returns
        // null.
        tap(ui::fromCentre(0, 96));
        director().focusedInput()->setText(name);
        press(kSet);
    }

    void scrollToEnd() {
        // Three swipes are enough to reach the end of the list, and the wait lets it come to rest
        // before anything is pressed.
        for (int swipe = 0; swipe < 3; ++swipe) drag({160, 140}, {160, 450});
        wait(2);
    }

    void closeView() { press(kBack); }

    void openNotices() { press("titlebar03_1.png"); }

    /// The halves of the switches that are shown at full colour, from the top.
    static std::vector<std::string> litHalves() {
        std::vector<std::string> lit;
        for (Node* node : drive::stage::nodesInView()) {
            const auto* sprite = dynamic_cast<Sprite*>(node);
            // Only the half in force is drawn in plain white. The other half is tinted, so its
            // sprite is passed over here.
            if (!sprite || node->color() != kWhite) continue;
            const std::string picture(sprite->pictureName());
            if (picture == "button04_1.png" || picture == "button05_1.png") lit.push_back(picture);
        }
        return lit;
    }
};

TEST_F(SettingsScreen, ATapOpensATopicAndASwipeOrATapOnTheMenuBarDoesNot) {
    nav::toRouter(Route::Settings);
    until("DummyMenuLayer");
    until("OtherLayer");
    test::FakeHost host;
    // The seventh bar lies behind the menu bar, whose buttons leave this gap.
    tap({56, 85});
    press("titlebar05_1.png");
    scrollToEnd();
    for (const char* bar : {"titlebar19_1.png", "titlebar07_1.png", "titlebar18_1.png"}) press(bar);

    // The expected calls follow the order of the presses. A swipe that opened the bar it began on,
    // or a tap that reached the covered one, would add a call and fail the exact match.
    const auto opens = [](WebPage page) { return "notice_url(" + Settings::shared().page(page) + ")"; };
    EXPECT_THAT(host.calls, ElementsAre(opens(WebPage::Support), opens(WebPage::Developer),
                                        opens(WebPage::Rules), opens(WebPage::Credits)));
    EXPECT_FALSE(showsPicture(kBack));
}

TEST_F(SettingsScreen, OnlyAValidNameReachesTheServer) {
    press("titlebar04_1.png");
    EXPECT_TRUE(showsText(playerId()));
    const std::pair<const char*, const char*> refused[] = {
        {"", "※請輸入玩家名稱"}, {"一二三四五六七八九", "※請不要超過8個字"}, {"a,b", "特殊符號無法使用"}};
    for (const auto& [name, complaint] : refused) {
        rename(name);
        EXPECT_TRUE(showsText(complaint));
    }
    EXPECT_EQ(wire.steps(), "");

    // This name has exactly eight characters, the longest allowed. Its + and = must reach the
    // server and the save unchanged.
    rename("一二三四五+=八");
    EXPECT_EQ(wire.parameters("4"), me() + ",一二三四五+=八");
    EXPECT_EQ(pref::uname.get(), "一二三四五+=八");
    closeView();
    EXPECT_TRUE(showsText("一二三四五+=八")) << "on the status bar";
    EXPECT_TRUE(showsPicture("titlebar03_1.png"));
}

TEST_F(SettingsScreen, AFailedRenameKeepsNameAndKeyAndItsPopupCoversTheSwitches) {
    const std::string credentials = me();
    // A refusal, a reply without a key and one with a blank key are all failures, and none may
    // replace the key in use.
    for (const char* reply : {"-1,key", "4", "4,"}) {
        SCOPED_TRACE(reply);
        wire.answer("4", reply);
        press("titlebar04_1.png");
        rename("other");
        EXPECT_TRUE(showsText("通信失敗"));
        // The popup covers the sound switch and the name box, so neither may react to a tap at its
        // place.
        tap(ui::fromCentre(80, -44));
        EXPECT_TRUE(pref::isSound.get());
        tap(ui::fromCentre(0, 96));
        EXPECT_EQ(director().focusedInput(), nullptr) << "the name box took the keyboard under the popup";

        pressOk();
        EXPECT_TRUE(showsPicture("titlebar04_1.png"));
        EXPECT_EQ(pref::uname.get(), "player");
        EXPECT_EQ(me(), credentials);
    }
}

TEST_F(SettingsScreen, TheSwitchesAreSavedAndTheListComesBackAfterThem) {
    // Some music has to be playing, or there would be nothing for the sound switch to pause and
    // resume.
    ui::playMusic("1568.mp3");
    press("titlebar04_1.png");
    {
        test::FakeHost host;
        // The right halves turn sound, HP view and push off, from the top down. The left half
        // pressed below turns sound on again.
        for (int y : {-44, -81, -118}) tap(ui::fromCentre(80, y));
        EXPECT_TRUE(audio::isMusicPaused());
        // The effects are compared around the press that turns sound on. That press is silent
        // because the click is decided while sound is still off.
        const auto heard = audio::recentEffects();
        tap(ui::fromCentre(20, -44));
        EXPECT_EQ(audio::recentEffects(), heard) << "sound was still off when the switch was pressed";
        EXPECT_FALSE(audio::isMusicPaused());
        EXPECT_THAT(host.calls, ElementsAre("GBMsendPush(0)"));
    }
    closeView();
    EXPECT_TRUE(showsPicture("titlebar03_1.png"));

    // Starting again makes the values come from the save: sound was switched back on, the other
    // two stayed off.
    beginOnline();
    EXPECT_THAT(run("pref isSound\npref isHPView\npref isPush"), ElementsAre("1", "0", "0"));
}

TEST_F(SettingsScreen, EachSwitchLightsTheHalfThatIsInForce) {
    // The preferences are set before the view opens, because it is opening the view that draws the
    // switches from them. A later tap has to redraw its own switch only.
    pref::isSound.set(true);
    pref::isHPView.set(false);
    pref::isPush.set(true);
    press("titlebar04_1.png");
    EXPECT_THAT(litHalves(), ElementsAre("button04_1.png", "button05_1.png", "button04_1.png"));
    tap(ui::fromCentre(80, -118));
    EXPECT_THAT(litHalves(), ElementsAre("button04_1.png", "button05_1.png", "button05_1.png"));
}

TEST_F(SettingsScreen, TheLastHintHidesAKingUntilHeIsWon) {
    const Hint hint = DB::getHintData(16);
    press("titlebar06_1.png");
    // The first hint serves as the contrast: its popup opens without a king.
    pressText(DB::getHintData(1).title);
    EXPECT_TRUE(showsText("\n"));
    EXPECT_FALSE(showsPicture("king21_1.png"));
    pressOk();

    scrollToEnd();
    // This touch lands on the list while it may still be moving, so it must not open a hint.
    hold({160, 200}, 0.2);
    EXPECT_FALSE(showsPicture("popupA.png")) << "the first touch after a swipe only stops the list";
    pressText(hint.title);
    tap({160, 60});
    EXPECT_FALSE(pref::king21.get()) << "he waits behind the menu bar";
    // The king is out of reach when the hint opens and can be pressed after this wait. The tap
    // before it proves that he cannot be won early.
    wait(11.3);
    press("king21_1.png");
    EXPECT_TRUE(showsText("發現了嶄新的自己"));
    EXPECT_TRUE(pref::king21.get());
    EXPECT_TRUE(DB::getmyKingData(21));
    pressOk();

    // Once he is won, the same hint opens as a plain popup.
    pressText(hint.title);
    EXPECT_TRUE(showsPicture("popupA.png"));
    EXPECT_FALSE(showsPicture("king21_1.png"));
}

TEST_F(SettingsScreen, APopupOverAViewKeepsTheBackButtonFromItsTaps) {
    // The message is passed before the title here too, and it is the title that the list shows and
    // pressText() looks for.
    DB::regInfoData(7, "rticket", 2, "內容", "招募券");
    struct Case {
        const char* topic;
        // The lambdas capture the fixture, so a plain function pointer could not hold them.
        std::function<void()> openPopup;
        const char* popup;
    };
    const Case cases[] = {
        {"titlebar03_1.png", [this] { pressText("招募券"); }, "popupA.png"},
        {"titlebar06_1.png", [this] { pressText(DB::getHintData(1).title); }, "popupA.png"},
        {"titlebar25_1.png", [this] { press("titlebar26_1.png"); }, "popupB.png"},
    };
    for (const auto& [topic, openPopup, popup] : cases) {
        SCOPED_TRACE(topic);
        open<OtherLayer>();
        press(topic);
        openPopup();
        press(kBack);
        EXPECT_TRUE(showsPicture(popup));
        EXPECT_TRUE(showsPicture(kBack)) << "the view is still open";
    }
    // Opening a notice is not taking it: the gift is given only when its OK button is pressed.
    EXPECT_EQ(pref::rticket.get(), 0);
}

TEST_F(SettingsScreen, OnAShortScreenTheKingOfTheHintsKeepsClearOfItsOkButton) {
    begin({.shortScreen = true, .serverUrl = wire.url()});
    open<OtherLayer>();
    press("titlebar06_1.png");
    scrollToEnd();
    pressText(DB::getHintData(16).title);
    wait(11.8);
    tap({160, 115});
    // An assertion stops the test here, because the rest has a meaning only once the king has been
    // caught. The OK button must then still be free to close the popup.
    ASSERT_TRUE(pref::king21.get());
    wait(1);
    pressOk();
    EXPECT_FALSE(showsPicture("popupA.png"));
}

TEST_F(SettingsScreen, AGiftFromTheListIsGivenOnceEvenWhenItsReportFails) {
    DB::regInfoData(7, "point", 300, "內容", "補償");
    openNotices();
    pressText("補償");
    wire.fail("14");
    pressOk();
    // The gift is given and shown at once, 1000 + 300, and the failed report changes nothing about
    // it.
    EXPECT_TRUE(showsText("1300"));
    EXPECT_TRUE(showsText("通信失敗"));
    pressOk();

    // The notice is already checked, so the second OK neither adds 300 nor sends another 14,
    // although the first report was lost.
    openNotices();
    pressText("補償");
    pressOk();
    EXPECT_EQ(pref::point.get(), 1300);
    EXPECT_EQ(wire.steps(), "14");
    EXPECT_EQ(wire.parameters("14"), me() + ",7");
}

TEST_F(SettingsScreen, AGiftFromTheListThatCouldNotBeSavedIsNotReportedRead) {
    DB::regInfoData(7, "point", 300, "內容", "補償");
    openNotices();
    pressText("補償");
    {
        const test::ReadOnlyFolder folder(dataFolder());
        pressOk();
        EXPECT_TRUE(showsText("保存失敗"));
    }
    // The order is the same as at start-up: the gift is saved first, and without a save there is
    // neither a check mark nor a report.
    EXPECT_EQ(pref::point.get(), 1000);
    EXPECT_FALSE(DB::getInfoData(7)->isCheck);
    EXPECT_EQ(wire.steps(), "");
}

TEST_F(SettingsScreen, AGiftOpenedAgainInTheSameListOnlyCloses) {
    DB::regInfoData(7, "rticket", 2, "內容", "招募券");
    wire.answer("14", "-1");
    openNotices();
    // The list is not opened anew between the rounds, so its entry has to know by itself that the
    // gift has been taken. The refused report of the first round does not bring it back.
    for (int time = 0; time < 2; ++time) {
        pressText("招募券");
        pressOk();
        EXPECT_FALSE(showsPicture("popupA.png"));
    }
    EXPECT_EQ(pref::rticket.get(), 2);
    EXPECT_EQ(wire.steps(), "14");
}

TEST_F(SettingsScreen, ALinkIsOpenedAndReportedOnlyOnAYes) {
    DB::regInfoData(8, "infourl", 0, "內容", "https://example.org/news");
    test::FakeHost host;
    openNotices();
    EXPECT_FALSE(showsText("example.org"));
    pressText("通知");
    // In the list a no leaves the notice unread and sends nothing, while the popup at start-up
    // reports the link for either answer.
    press(kNo);
    EXPECT_EQ(wire.steps(), "");

    pressText("通知");
    press(kYes);
    EXPECT_EQ(wire.steps(), "14");
    EXPECT_THAT(host.calls, ElementsAre("notice_url(https://example.org/news)"));
}

}  // namespace
}  // namespace vexhold
