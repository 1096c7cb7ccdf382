/*
 * Drives the status and menu bars through the preferences they show and the buttons they offer.
 * Each test opens the bars on a fresh layer, changes stored values or presses buttons, and then
 * reads the texts, the progress bar or the name of the current screen.
 */
#include <gmock/gmock.h>

#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "core/StatusSprite.h"
#include "core/ui/Ui.h"
#include "support/Journey.h"

namespace vexhold {
namespace {

using namespace engine;
using namespace testing;

class Bars : public test::Journey {
protected:
    void SetUp() override { begin(); }

    ui::Bars openBars() { return ui::addBars(open<Layer>(), Route::Shop); }

    static void set(std::initializer_list<std::pair<pref::Int, int>> values) {
        // The guard lives until all values are set, so the whole group is written under it.
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        for (const auto& [key, value] : values) key.set(value);
    }
};

TEST_F(Bars, TheStatusIsRedrawnAndTheGoldCappedOnTheNotification) {
    openBars();
    set({{pref::point, 12'000'000}, {pref::flagitious, 7}});
    pref::uname.set("新名");
    // The bars were opened before the values changed, so the new texts can only come from this
    // redraw.
    notifications::post(kMyStatus);
    EXPECT_THAT(texts(), IsSupersetOf({"魔王新名", "9999999G", "7"}));
    EXPECT_TRUE(Common::isValidStateUserInfo());
    EXPECT_EQ(pref::point.get(), pref::kMaxPoint);
}

TEST_F(Bars, ProgressStaysBetweenEmptyAndFull) {
    // The bar runs from the experience of level 40 to that of level 41, so the midpoint gives 0.5,
    // and values 5 beyond either end must be clamped to 1 or 0.
    const int from = DB::getFlagitiousData(40).exp;
    const int to = DB::getFlagitiousData(41).exp;
    const int firstCharm = DB::getMoteData(1).exp;
    const struct {
        int mode, level, exp;
        float ratio;
        Color color;
    } cases[] = {{0, 40, (from + to) / 2, 0.5f, kAlertRed},
                 {0, 40, to + 5, 1, kAlertRed},
                 {0, 40, from - 5, 0, kAlertRed},
                 {0, -3, 0, 1, kAlertRed},  // no master rows, so a span of 0
                 {0, 100, 0, 1, kRed},
                 {1, 100, 500 + firstCharm / 4, 0.25f, kCharmPink}};
    for (const auto& given : cases) {
        set({{pref::isMode, given.mode},
             {pref::flagitious, given.level},
             {pref::exp, given.exp},
             {pref::motestart, 500}});
        const auto bars = openBars();
        bars.status.reloadStatus();
        const auto& bar = *bars.status.child(160);
        // The tolerance takes up the integer division in the half and the quarter above.
        EXPECT_NEAR(bar.scaleX(), given.ratio, 0.01) << given.exp;
        EXPECT_EQ(bar.color(), given.color) << given.exp;
    }
}

TEST_F(Bars, TheCastleButtonSynchronisesAfterHalfAnHour) {
    // Thirty minutes is already enough and 29 is not. A date without a time leads to the same
    // screen as a recent login, although it lies years back.
    const std::pair<std::string, const char*> cases[] = {{Common::nowDateStr(0, 0, -30), "DummyLayer"},
                                                         {Common::nowDateStr(0, 0, -29), "DummyMenuLayer"},
                                                         {"2001-01-01", "DummyMenuLayer"}};
    for (const auto& [login, next] : cases) {
        pref::login_time.set(login);
        openBars().status.pushMenuBtn();
        wait(0.05);
        EXPECT_EQ(screen(), next) << login;
    }
}

TEST_F(Bars, InBattleEveryButtonAsksFirst) {
    openBars().enterBattle();
    press("plus_button_1.png");
    for (const char* button : {"menu_button1_2.png", "menu_button3_2.png"}) {
        press(button);
        EXPECT_TRUE(showsText("結束當前遊戲嗎？"));
        press(kNo);
        EXPECT_FALSE(showsText("結束當前遊戲嗎？"));
    }
    // Answering no twice has left the player on the layer where the bars were opened.
    EXPECT_EQ(screen(), "Layer");

    press("menu_button3_2.png");
    press(kYes);
    EXPECT_EQ(screen(), "DummyMenuLayer");

    // The yes above left that layer, so the other button needs new bars.
    openBars().enterBattle();
    press("menu_button1_2.png");
    press(kYes);
    EXPECT_EQ(screen(), "LoadingLayer");
}

}  // namespace
}  // namespace vexhold
