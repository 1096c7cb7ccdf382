/*
 * Tours the game on a short and on a tall screen and gathers two sets along the way: the screens
 * seen and the labels whose text was cut off. The tour calls drawn() as it goes, and the test
 * judges both sets only once it has ended, so one run reports every truncated label it met.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/Label.h"
#include "support/Tour.h"

namespace vexhold {
namespace {

using namespace testing;

class EveryScreen : public test::Tour, public WithParamInterface<bool> {
protected:
    void drawn() override {
        screens.insert(screen());
        engine::director().runningScene()->visitVisible([this](engine::Node& node) {
            // The cast gives null for nodes that are not labels, and these are passed over.
            const auto* label = dynamic_cast<engine::Label*>(&node);
            if (label && label->layout().truncated) cutShort.insert(screen() + ": " + label->text());
        });
    }

    std::set<std::string> screens;
    std::set<std::string> cutShort;
};

TEST_P(EveryScreen, IsDrawnWithAllItsResourcesAndAllItsLines) {
    signUp({.shortScreen = GetParam()});
    visitEveryScreen();

    EXPECT_THAT(cutShort, IsEmpty());
    // The match is exact both ways: a screen the tour newly reaches fails the test until it is
    // listed here, just as one it no longer reaches does.
    EXPECT_THAT(screens, UnorderedElementsAre(
                             "IntroLayer", "StartMenu", "DummyLayer", "LoadingLayer", "DownloadFile",
                             "StartRegLayer", "DummyMenuLayer", "OtherLayer", "MainGameLayer", "AttackLayer",
                             "BattleDummyLayer", "BattleWorldDummyLayer", "RevengeDummy", "BattleLayer",
                             "HeadHuntLayer", "ActionHistoryLayer", "ScoutLayer", "MonsterGetLayer",
                             "RecruitLayer", "WorldRecruitLayer", "ShopLayer", "PointLayer",
                             "ZukanDummyLayer", "ZukanLayer", "KingEditLayer", "EndingLayer",
                             "MotePrologueLayer", "MoteEndingLayer", "MoteSelectLayer"));
}

INSTANTIATE_TEST_SUITE_P(Height, EveryScreen, Bool(),
                         [](const auto& info) { return info.param ? "Short" : "Tall"; });

}  // namespace
}  // namespace vexhold
