#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "core/ui/Screen.h"
#include "raids/RaidLayer.h"
#include "support/Online.h"
#include "support/ReadOnly.h"

namespace vexhold::test {

/// A raid screen whose units a test can see, and weaken or strengthen to decide the fight.
template <class Screen>
struct Open : Screen {
    using Screen::enemies, Screen::floors, Screen::king, Screen::monsters, Screen::traps;
    using Screen::Screen;
};

/// What the tests of raids and of their menu all do.
class Raid : public Online {
protected:
    // Kinds of hero without a skill.
    static constexpr int kMelee = 1;
    static constexpr int kRanged = 2;
    static constexpr int kQuick = 3;

    // The attack menu's bars.
    static constexpr char kHuntBar[] = "titlebar01_1.png";
    static constexpr char kBattleBar[] = "titlebar02_1.png";
    static constexpr char kWorldBar[] = "titlebar28_2.png";
    static constexpr char kBuyBar[] = "titlebar24_1.png";
    static constexpr char kSearchBar[] = "titlebar20_1.png";

    static void recruit(int kind, int count) {
        for (int i = 0; i < count; ++i) DB::regBrainwashList(kind, 1);
    }

    static int soldiers(SoldierGroup group) {
        int count = 0;
        for (const SoldierCount& kind : DB::getBrainwashList(group)) count += kind.cnt;
        return count;
    }

    void pressYes() { press(kYes); }
    void pressNo() { press(kNo); }
    void pressBack() { press(kBack); }

    void deploy(int kind, int count) {
        for (int i = 0; i < count; ++i) press(fmt::format("thumbnail_enemy{:02}.png", kind));
    }

    void tapAttackTab() { tap(kOpenCloseTab); }

    void attack() {
        tapAttackTab();
        pressYes();
    }

    /// From the battle sub-menu.
    void searchFor(const std::string& id) {
        press(kSearchBar);
        tap(ui::fromCentre(0, 20));
        type(id);
        pressYes();
    }

    void leave() { open<engine::Node>(); }

    /// Has the result that is coming within that many seconds fail to be saved, and follows the popup that
    /// says so out of the raid.
    void failToSaveTheResult(double seconds) {
        {
            const ReadOnlyFolder folder(dataFolder());
            untilText("保存失敗", seconds);
            EXPECT_FALSE(showsPicture(kResult)) << "nothing is shown as won";
        }
        press(kOk);
        until("MainGameLayer", 10);
    }
};

}  // namespace vexhold::test
