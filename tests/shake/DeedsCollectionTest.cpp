#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "collection/CharmStory.h"
#include "collection/ScoutLayer.h"
#include "collection/ShopLayer.h"
#include "collection/ZukanLayer.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/DBFiles.h"
#include "core/GuardedWrite.h"
#include "core/Navigation.h"
#include "core/Pref.h"
#include "core/TopLevels.h"
#include "drive/Stage.h"
#include "server/Server.h"
#include "shake/Deeds.h"
#include "support/ReadOnly.h"

namespace vexhold::test {
namespace {

constexpr char kKingRevival[] = "item03.png";
constexpr char kMonsterRevival[] = "item04.png";
constexpr char kNext[] = "▼接下來";
/// The hint that a king hides behind.
constexpr int kHidingHint = 16;

/// The deeds of the lottery, the shop, the encyclopedia and the charm story, each killed at every write.
class DeedsOfCollection : public Deeds {
protected:
    /// A player who has just signed up: 1000 G, no monster yet, and the advisor's first lesson to come.
    void installNewPlayer() {
        const auto server = desktop::startServer(folderOfServer());
        begin({.shortScreen = shortScreen, .serverUrl = server->url()});
        stop();
    }

    /// From a closed game, by way of the castle and the menu's router, to the screen.
    void fromCastleTo(Route target, const char* screen) {
        playToCastle();
        nav::toRouter(target);
        until("DummyMenuLayer");
        until(screen);
    }

    /// From a closed game to the lottery's offer of that many draws from the bar.
    void offerDraws(const char* bar, int draws) {
        fromCastleTo(Route::Lottery, "ScoutLayer");
        press(bar);
        for (int more = 1; more < draws; ++more) tap({240, 274});
    }

    void hireOffered() {
        press(kYes);
        untilPicture(kStamp);
    }

    void moreInTheShop() { tap({240, 334}); }

    /// Touches the picture without playing on: the screen that the touch opens would have writes of its own.
    static void touchNow(const char* picture) {
        const engine::Point at = drive::stage::findPicture(picture)->worldBox().centre();
        engine::director().touchBegan(at);
        engine::director().touchEnded(at);
    }

    void nextStep() {
        untilText(kNext, 5);
        pressText(kNext);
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
             hireOffered();
         }},
        {"three hires for gold", [this] { install(Progress::Middle); }, [this] { offerDraws(kRankC, 3); },
         [this] { hireOffered(); }},
        {"two hires for tickets", [this] { install(Progress::Middle); }, [this] { offerDraws(kTickets, 2); },
         [this] { hireOffered(); }},
    });
}

TEST_F(DeedsOfCollection, AHireThatCannotBeSavedTakesNothingAndSaysSo) {
    begin();
    skipTutorials();
    open<ScoutLayer>();
    {
        const ReadOnlyFolder folder(dataFolder());
        press(kRankC);
        press(kYes);
        EXPECT_TRUE(showsText("保存失敗"));
        EXPECT_EQ(screen(), "ScoutLayer");
    }
    EXPECT_EQ(pref::point.get(), 1000);
    EXPECT_EQ(DB::getMyMonsCnt(0), 0);
    press(kOk);
    until("MainGameLayer");
    EXPECT_EQ(pref::point.get(), 1000);
    EXPECT_EQ(DB::getMyMonsCnt(0), 0);
}

TEST_F(DeedsOfCollection, TheShopIsPaidAsItGives) {
    sweepEach({
        {"three traps", [this] { install(Progress::Middle); },
         [this] {
             fromCastleTo(Route::Shop, "ShopLayer");
             press(kPit);
             moreInTheShop();
             moreInTheShop();
         },
         [this] {
             press(kYes);
             untilText("已購入");
         }},
        {"a revival potion",
         [this] {
             install(Progress::Middle, [] {
                 for (const OwnedMonster& monster : DB::getMonsListALLData()) {
                     if (monster.no % 2 == 0) continue;
                     DB::setMonsStatus(monster.no, kOffFloor, MonsStatus::Dead, 1, 0, 0,
                                       Common::nowDateStr(0, 1));
                 }
             });
         },
         [this] {
             fromCastleTo(Route::Shop, "ShopLayer");
             open<ShopLayer>(ShopTab::Items);
             press(kMonsterRevival);
         },
         [this] {
             press(kYes);
             untilText("已購入");
         }},
    });
}

TEST_F(DeedsOfCollection, AWonCostumeLandsWhole) {
    sweepEach({
        {"the costume for every hero",
         [this] {
             install(Progress::Middle, [] {
                 for (const EnemyKind& hero : DB::getEnemyAllData(Side::Normal)) {
                     DB::setZukanList(hero.enemyno, ZukanType::Enemy);
                 }
             });
         },
         [this] {
             fromCastleTo(Route::Encyclopedia, "ZukanLayer");
             open<ZukanLayer>(ZukanTab::Heroes);
             untilText("圖鑑集齊", 5);
         },
         [this] { press(kClose); }},
        {"the king behind the last hint", [this] { install(Progress::Middle); },
         [this] {
             fromCastleTo(Route::Settings, "OtherLayer");
             press("titlebar06_1.png");
             for (int swipe = 0; swipe < 3; ++swipe) drag({160, 140}, {160, 450});
             wait(2);
             hold({160, 200}, 0.2);
             pressText(DB::getHintData(kHidingHint).title);
             wait(11.3);
         },
         [this] {
             press("king21_1.png");
             untilText("發現了嶄新的自己", 1);
         }},
        {"the king behind his revival potion",
         [this] {
             install(Progress::Middle, [] {
                 const GuardedWrite guard(Guard::UserInfo);
                 pref::point.set(5000);
             });
         },
         [this] {
             fromCastleTo(Route::Shop, "ShopLayer");
             open<ShopLayer>(ShopTab::Items);
             press(kKingRevival);
             // He peeks over the potion's popup after a while, and is won by a tap on his head.
             wait(12);
         },
         [this] {
             tap({160, 460});
             untilText("誰去把它抓來回來啦", 1);
         }},
    });
}

// The story takes up again at every start until it is through, and so the saves before its deeds stand a
// little short of it: the next start then shows the castle, and what a kill has left of the deed.
TEST_F(DeedsOfCollection, TheCharmStoryTurnsWhole) {
    const auto installBeforeTheWedding = [this] {
        install(Progress::Complete, [] {
            // The first bride's photo is still to be taken.
            playerFile().write("DELETE FROM zukan_list WHERE itemtype = ? AND itemno = 1",
                               code(ZukanType::Photo));
            const GuardedWrite guard(Guard::Param);
            pref::motelevel.set(kTopMoteLevel - 1);
        });
    };
    const auto atTheWedding = [this](const char* way) {
        return [this, way] {
            fromCastleTo(Route::CharmEnding, "MoteEndingLayer");
            press(kSkip);
            until("MoteSelectLayer");
            press("thumbnail_monster015.png");
            press(kYes);
            untilPicture(way, 10);
            wait(3);
            press(way);
        };
    };
    sweepEach({
        {"the charm story's beginning",
         [this] {
             install(Progress::Complete, [] {
                 DB::regMonsStatus(charm::kAdvisor, 200, Personality::Dark, Attribute::Evil, 5);
                 const GuardedWrite guard({Guard::UserInfo, Guard::Param});
                 pref::isMode.set(0);
                 pref::flagitious.set(kTopFlagitious - 1);
                 pref::exp.set(DB::getFlagitiousData(kTopFlagitious - 1).exp);
             });
         },
         [this] {
             playToCastle();
             nav::toCharmPrologue();
             until("MotePrologueLayer");
             for (int step = 0; step < 5; ++step) nextStep();
             untilPicture(kCharmButton, 2);
         },
         [] { touchNow(kCharmButton); }},
        {"a wedding and another cycle", installBeforeTheWedding, atTheWedding("button_motestart.png"),
         [] { touchNow(kYes); }},
        {"a wedding and a new start", installBeforeTheWedding, atTheWedding("button_restart.png"),
         [] { touchNow(kYes); }},
    });
}

}  // namespace
}  // namespace vexhold::test
