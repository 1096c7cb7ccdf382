#include <gmock/gmock.h>

#include <fmt/core.h>

#include <cstdlib>
#include <iostream>
#include <set>

#include "collection/ScoutLayer.h"
#include "collection/ShopLayer.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "core/Settings.h"
#include "raids/AttackLayer.h"
#include "startup/OtherLayer.h"
#include "support/LayoutCheck.h"
#include "support/Saves.h"
#include "support/Tour.h"

namespace vexhold {
namespace {

using namespace testing;

/// Checks the layout at every look of the tour. With LAYOUT_SHOTS set to a folder, each look is saved there
/// too, and its faults are printed with the name of the shot.
class LayoutOfEveryScreen : public test::Tour, public WithParamInterface<bool> {
protected:
    void drawn() override {
        const std::string where = fmt::format("{} {}: ", GetParam() ? "Short" : "Tall", screen());
        const std::vector<std::string> found = test::layoutFaults();
        for (const std::string& fault : found) faults.insert(where + fault);
        if (const char* folder = std::getenv("LAYOUT_SHOTS")) {
            const std::string file =
                fmt::format("{}/{}-{:03}-{}.png", folder, GetParam() ? "short" : "tall", ++shots, screen());
            shot(file);
            for (const std::string& fault : found) std::cerr << file << ": " << fault << "\n";
        }
    }

    std::set<std::string> faults;
    int shots = 0;
};

TEST_P(LayoutOfEveryScreen, HasNothingCoveredAndNothingOutOfItsFrame) {
    signUp({.shortScreen = GetParam()});
    visitEveryScreen();
    EXPECT_TRUE(faults.empty()) << test::listOf(faults);
}

INSTANTIATE_TEST_SUITE_P(Layout, LayoutOfEveryScreen, Bool(),
                         [](const auto& info) { return info.param ? "Short" : "Tall"; });

/// Opens the popups that the tour passes by, on a save from late in the game, and checks each once it has
/// settled. Each case begins on a fresh screen, so that no popup needs closing.
class LayoutOfPopups : public test::Journey, public WithParamInterface<bool> {
protected:
    void SetUp() override {
        begin({.shortScreen = GetParam()});
        test::prepareSave(test::Progress::Complete);
        skipTutorials();
        setGuarded(pref::point, 1'000'000);
    }

    void TearDown() override { EXPECT_TRUE(faults.empty()) << test::listOf(faults); }

    template <class T>
    static void setGuarded(T key, int value) {
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        key.set(value);
    }

    /// Checks the layout once the popup, which shows that text, has settled.
    void look(const std::string& popup, const std::string& text) {
        wait(1);
        EXPECT_TRUE(showsText(text)) << popup;
        const std::string where = fmt::format("{} {}, {}: ", GetParam() ? "Short" : "Tall", screen(), popup);
        for (const std::string& fault : test::layoutFaults()) faults.insert(where + fault);
    }

    std::set<std::string> faults;
};

TEST_P(LayoutOfPopups, OfTheShop) {
    open<ShopLayer>(ShopTab::Items);
    press("item06.png");
    look("an offer", "購入");
    press(kYes);
    look("a purchase", "已購入");

    setGuarded(pref::point, 0);
    open<ShopLayer>(ShopTab::Items);
    press("item06.png");
    look("a shortage of gold", "不足");
    open<ShopLayer>(ShopTab::Traps);
    press("thumbnail_trap02.png");
    look("a trap's offer", "");
}

TEST_P(LayoutOfPopups, OfTheAttackMenu) {
    open<AttackLayer>();
    // On a short screen the strip lies over the bars.
    tap(kOpenCloseTab);
    press("titlebar24_1.png");
    press("titlebar21_1.png");
    look("an offer of soldiers", "使用金幣");
    press(kYes);
    wait(6.2);
    look("a purchase of soldiers", "");

    open<AttackLayer>();
    tap(kFirstThumbnail);
    look("a soldier's card", "");

    open<AttackLayer>();
    tap(kOpenCloseTab);
    press("titlebar02_1.png");
    press("titlebar20_1.png");
    look("a search by ID", "ID");
}

TEST_P(LayoutOfPopups, OfTheSettings) {
    for (const auto& [topic, popup] :
         {std::pair{"titlebar03_1.png", "a notice"}, {"titlebar06_1.png", "a hint"}}) {
        open(OtherLayer::scene());
        press(topic);
        wait(1);
        press("titlebar.png");
        look(popup, "");
    }
    open(OtherLayer::scene());
    press("titlebar04_1.png");
    wait(1);
    Settings::shared().useServer("http://127.0.0.1:1");
    press(kSet);
    wait(31);
    look("a failed request", "通信失敗");
    Settings::shared().useServer(serverUrl());
}

TEST_P(LayoutOfPopups, OfTheLottery) {
    {
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        pref::point.set(0);
        pref::rticket.set(0);
    }
    open<ScoutLayer>();
    press("titlebar14_1.png");
    look("a shortage of gold", "不足");
    open<ScoutLayer>();
    press("titlebar13_1.png");
    look("a shortage of tickets", "沒有招募券");
}

INSTANTIATE_TEST_SUITE_P(Layout, LayoutOfPopups, Bool(),
                         [](const auto& info) { return info.param ? "Short" : "Tall"; });

}  // namespace
}  // namespace vexhold
