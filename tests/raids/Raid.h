#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "raids/RaidLayer.h"
#include "support/Journey.h"

namespace vexhold::test {

/// A raid screen whose units a test can see, and weaken or strengthen to decide the fight.
template <class Screen>
struct Open : Screen {
    using Screen::enemies, Screen::floors, Screen::king, Screen::monsters, Screen::traps;
    using Screen::Screen;
};

/// What the tests of the battle and the hunt both do.
class Raid : public Journey {
protected:
    // Kinds of hero without a skill.
    static constexpr int kMelee = 1;
    static constexpr int kRanged = 2;
    static constexpr int kQuick = 3;

    static void recruit(int kind, int count) {
        for (int i = 0; i < count; ++i) DB::regBrainwashList(kind, 1);
    }

    static int soldiers(SoldierGroup group) {
        int count = 0;
        for (const SoldierCount& kind : DB::getBrainwashList(group)) count += kind.cnt;
        return count;
    }

    void deploy(int kind, int count) {
        for (int i = 0; i < count; ++i) press(fmt::format("thumbnail_enemy{:02}.png", kind));
    }

    void tapAttackTab() { tap({270, 205}); }

    void attack() {
        tapAttackTab();
        press("button01_1.png");
    }

    void leave() { open<engine::Node>(); }
};

}  // namespace vexhold::test
