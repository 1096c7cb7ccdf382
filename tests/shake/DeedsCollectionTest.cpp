#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "collection/ScoutLayer.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Navigation.h"
#include "core/Pref.h"
#include "core/TopLevels.h"
#include "server/Server.h"
#include "shake/Deeds.h"
#include "support/ReadOnly.h"

namespace vexhold::test {
namespace {

constexpr char kStamp[] = "gacha_saiyou.png";
constexpr char kRankC[] = "titlebar16_1.png";
constexpr char kTickets[] = "titlebar13_1.png";
constexpr char kPit[] = "thumbnail_trap02.png";
constexpr char kMonsterRevival[] = "item04.png";
constexpr char kNext[] = "▼接下來";

/// The deeds of the lottery, the shop, the encyclopedia and the charm story, each killed at every write.
class DeedsOfCollection : public Deeds {
protected:
    /// A player who has just signed up: 1000 G, no monster yet, and the advisor's first lesson to come.
    void installNewPlayer() {
        const auto server = desktop::startServer(folderOfServer());
        begin({.shortScreen = shortScreen, .serverUrl = server->url()});
        stop();
    }

    void route(Route target, const char* screen) {
        nav::toRouter(target);
        until("DummyMenuLayer");
        until(screen);
    }

    /// From a closed game to the lottery's menu.
    void toLottery() {
        playToCastle();
        route(Route::Lottery, "ScoutLayer");
    }

    void moreDraws() { tap({240, 274}); }
    void moreInTheShop() { tap({240, 334}); }

    void nextStep() {
        untilText(kNext, 5);
        pressText(kNext);
    }

    /// From a closed game at the top notoriety to the given part of the charm story.
    void toStory(int mode, int charmLevel, const char* screen) {
        playToCastle();
        {
            const GuardedWrite guard({Guard::UserInfo, Guard::Param});
            pref::flagitious.set(kTopFlagitious);
            pref::exp.set(DB::getFlagitiousData(kTopFlagitious).exp);
            pref::motestart.set(pref::exp.get());
            pref::isMode.set(mode);
            pref::motelevel.set(charmLevel);
        }
        nav::toHub();
        until(screen, 200);
    }

    struct Case;
    void sweepEach(std::initializer_list<Case> cases);
};

/// One deed, with the save that it starts from and the way to the moment before it.
struct DeedsOfCollection::Case {
    const char* what;
    std::function<void()> install;
    std::function<void()> reach;
    std::function<void()> act;
};

void DeedsOfCollection::sweepEach(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each deed starts from a device of its own.
        std::filesystem::remove_all(dataFolder());
        c.install();
        sweep(c.what, {.reach = c.reach, .act = c.act});
    }
}

TEST_F(DeedsOfCollection, AHireIsPaidForAndStoredAsOne) {
    sweepEach({
        {"the advisor's first hire", [this] { installNewPlayer(); },
         [this] {
             playToCastle();
             untilText("僱傭3名部下", 5);
             press(kOk);
             press("menu_button4_2.png");
             until("ScoutLayer");
         },
         [this] {
             press(kRankC);
             press(kYes);
             untilPicture(kStamp);
         }},
        {"three hires for gold", [this] { install(Progress::Middle); },
         [this] {
             toLottery();
             press(kRankC);
             moreDraws();
             moreDraws();
         },
         [this] {
             press(kYes);
             untilPicture(kStamp);
         }},
        {"two hires for tickets", [this] { install(Progress::Middle); },
         [this] {
             toLottery();
             press(kTickets);
             moreDraws();
         },
         [this] {
             press(kYes);
             untilPicture(kStamp);
         }},
    });
}

}  // namespace
}  // namespace vexhold::test
