#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "support/Journey.h"

namespace vexhold::test {

/// A registered player with 1000 G who has seen every tutorial.
class CollectionTest : public Journey {
protected:
    void SetUp() override {
        begin();
        skipTutorials();
    }

    static void set(std::initializer_list<std::pair<pref::Int, int>> values) {
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        for (const auto& [key, value] : values) key.set(value);
    }

    static void giveMonsters(int count) {
        for (int i = 0; i < count; ++i) DB::regMonsStatus(1, 10, Personality::Dark, Attribute::Melee, 1);
    }

    static int timesShown(const std::string& picture) {
        return static_cast<int>(std::ranges::count(pictures(), picture));
    }

    /// The status bar has a plus button too.
    static bool popupHasPlus() { return timesShown("plus_button_1.png") > 1; }
};

}  // namespace vexhold::test
