/*
 * Buys traps and items through the shop's own popups and checks the gold, the stored goods and the
 * messages. Each test starts rich and at the level that opens the traps, then changes only the
 * preferences it is about. The set() calls keep the integrity copies in step with the preferences,
 * while a direct write to the gold counts as tampering. Apart from plain purchases, the tests
 * cover limits on quantity, level requirements, items that replace one another, a failed save and
 * the hidden king.
 */
#include <fmt/format.h>

#include "collection/CollectionTest.h"
#include "collection/ShopLayer.h"
#include "core/Common.h"
#include "drive/Stage.h"
#include "support/ReadOnly.h"

namespace vexhold::test {
namespace {

constexpr char kBomb[] = "thumbnail_trap09.png";

class Shop : public CollectionTest {
protected:
    // The base class has to set up first, since the preferences are written into the state it
    // prepares.
    void SetUp() override {
        CollectionTest::SetUp();
        set({{pref::point, 100'000}, {pref::flagitious, 7}});
    }

    // Raises the quantity in the open popup by one. It taps a fixed spot, so a popup with a
    // quantity must be showing.
    void more() { tap({240, 334}); }

    static std::string item(int no) { return fmt::format("item{:02}.png", no); }

    /// Buys one, and checks the price and that the integrity copies agree with what was written.
    void buy(int no) {
        SCOPED_TRACE(no);
        // Read before the purchase, so the difference below is the price actually taken.
        const int before = pref::point.get();
        press(item(no));
        press(kYes);
        EXPECT_TRUE(showsText("已購入"));
        EXPECT_TRUE(Common::isValidStateUserInfo() && Common::isValidStateParam());
        EXPECT_EQ(before - pref::point.get(), DB::getItemData(no).point);
        press(kOk);
    }

    // Presses the cell as well as looking at it: a sold-out item is darkened and opens no popup.
    // The cell has to be on screen, as the found picture is used without a check.
    bool isSoldOut(int no) {
        press(item(no));
        return drive::stage::findPicture(item(no))->color() == engine::Color{60, 60, 60} &&
               !showsPicture("popupB.png");
    }
};

TEST_F(Shop, TrapsOpenAtLevelSevenWithOneGiftAndStartAtOne) {
    // With this flag off the gift of 300 gold is still to come.
    pref::tutorialtrap.set(false);
    set({{pref::point, 0}, {pref::flagitious, 6}});
    open<ShopLayer>(ShopTab::Traps);
    press(kPit);
    EXPECT_TRUE(showsText("Lv7為止還有 1"));
    press(kOk);
    EXPECT_EQ(pref::point.get(), 0);

    set({{pref::flagitious, 7}});
    // Two taps without a frame between them would collect the gift twice if it were not marked as
    // given at once. The gold must be 300, not 600.
    for (int i = 0; i < 2; ++i) {
        engine::director().touchBegan({160, 360});
        engine::director().touchEnded({160, 360});
    }
    wait(0.3);
    press(kOk);
    EXPECT_FALSE(showsText("贈送300G"));
    EXPECT_EQ(pref::point.get(), 300);

    press(kPit);
    EXPECT_TRUE(showsText("× 1"));
    // The gift does not pay for two pits, so the second one brings up the shortage and hides the
    // yes button. Reopening the popup starts again at one.
    more();
    EXPECT_TRUE(showsText("金幣（G）不足"));
    EXPECT_FALSE(showsPicture(kYes));
    press(kCross);
    press(kPit);
    EXPECT_TRUE(showsText("× 1"));
}

TEST_F(Shop, TrapsAreLimitedByTheirBoxAndPaidOnce) {
    open<ShopLayer>(ShopTab::Traps);
    press(kPit);
    // The popup starts at 1, so nine taps reach 10 and the tenth goes back to 1.
    for (int i = 0; i < 9; ++i) more();
    EXPECT_TRUE(showsText("× 10"));
    more();
    // Compares whole texts, because "× 1" is also the beginning of "× 10".
    EXPECT_THAT(texts(), testing::Contains("× 1"));
    // From 1, seven taps make 8. The two taps that follow hit the same spot by position, whatever
    // the popup shows by then, and only one of them may buy.
    for (int i = 0; i < 7; ++i) more();
    tap({112, 164});
    tap({112, 164});
    EXPECT_EQ(DB::getMyTrapNum(2), 8);
    EXPECT_EQ(pref::point.get(), 100'000 - 8 * DB::findTrap(2)->point);
    press(kOk);

    // One of the eight traps moves to a floor but still counts towards the box: 8 + 2 = 10 fits,
    // and a third is refused. If placed traps were left out, three would fit.
    DB::setTrapStatus(DB::getTrapListData(kOffFloor).at(0).no, 1, 100, 200);
    press(kPit);
    more();
    EXPECT_TRUE(showsText("× 2"));
    more();
    EXPECT_TRUE(showsText("陷阱BOX已滿"));
}

TEST_F(Shop, OnlyTheBombAndTheKidnapRumourAskForALevel) {
    open<ShopLayer>(ShopTab::Traps);
    press("thumbnail_trap07.png");
    EXPECT_TRUE(showsText("購入這個嗎？"));
    press(kNo);
    press(kBomb);
    EXPECT_TRUE(showsText("惡名級別沒有達到要求"));
    press(kOk);
    set({{pref::flagitious, DB::findTrap(9)->flagitious}});
    // The no button belongs to the question whether to buy, so pressing it also shows that the
    // level is now enough.
    press(kBomb);
    press(kNo);

    set({{pref::flagitious, 99}});
    tap({185, 434});
    press(item(9));
    EXPECT_TRUE(showsText("惡名級別不足"));
    press(kOk);
    set({{pref::flagitious, 100}});
    buy(9);
    // A negative result means the stored time still lies ahead. The tolerance of 2 allows for the
    // time the test itself takes.
    EXPECT_NEAR(Common::pastTimeCheck(pref::gossiptime2.get()), -185, 2);
}

TEST_F(Shop, ExtensionsGiveWayToTheirSuccessorsAndSellOut) {
    set({{pref::monsbox, 95}, {pref::trapbox, 90}});
    open<ShopLayer>(ShopTab::Items);
    // The order matters: 50 takes the place of 1 only after 1 is bought, and 60 that of 2 in the
    // same way.
    buy(1);
    buy(50);
    EXPECT_EQ(pref::maxfloor.get(), 3);
    buy(2);
    EXPECT_TRUE(pref::extend1.get() && !pref::extend2.get());
    buy(60);
    EXPECT_TRUE(pref::extend2.get());

    press(item(7));
    EXPECT_TRUE(showsText(" (95→100)"));
    press(kNo);
    buy(7);
    // The trap box grows by five each time, 90 to 95 to 100, so item 8 can be bought twice. The
    // monster box starts at 95 and is full after one purchase.
    buy(8);
    EXPECT_EQ(pref::monsbox.get(), 100);
    EXPECT_EQ(pref::trapbox.get(), 95);
    buy(8);
    for (const int no : {50, 60, 7, 8}) EXPECT_TRUE(isSoldOut(no)) << no;
}

TEST_F(Shop, PotionsAndTheRumourTakeEffect) {
    {
        // The guard lasts only for this block, so the write is finished before the shop opens.
        // buy() later expects the integrity copies to agree.
        const GuardedWrite guard(Guard::Param);
        pref::deadtime.set(Common::nowDateStr(0, 1));
    }
    giveMonsters(2);
    const auto owned = DB::getMonsListALLData();
    DB::setMonsStatus(owned[0].no, kOffFloor, MonsStatus::Dead, 1, 0, 0, Common::nowDateStr(0, 1));
    DB::setMonsStatus(owned[1].no, 1, MonsStatus::Bound, 3, 120, 200, "");
    open<ShopLayer>(ShopTab::Items);

    buy(3);
    EXPECT_FALSE(Common::isAhead(pref::deadtime.get()));
    buy(4);
    const auto revived = DB::getMonsListALLData();
    for (const OwnedMonster& monster : revived) {
        EXPECT_EQ(monster.status, MonsStatus::Normal);
        EXPECT_EQ(monster.hp, 0);
        EXPECT_EQ(monster.activetime, "");
    }
    // The potion clears the state but leaves the monster where it stood.
    EXPECT_EQ(revived.at(1).floorno, 1);
    EXPECT_EQ(revived.at(1).posx, 120);
    buy(5);
    EXPECT_NEAR(Common::pastTimeCheck(pref::gossiptime.get()), -3600, 2);
}

TEST_F(Shop, TicketsStopOneBeyondThePurseAndLeadToTheGoldScreen) {
    set({{pref::point, 3 * DB::getItemData(6).point}});
    open<ShopLayer>(ShopTab::Items);
    press(item(6));
    // Five taps from 1 would make 6, but the gold pays for three, so the quantity stays at 4 and
    // the total shows four times the price.
    for (int i = 0; i < 5; ++i) more();
    EXPECT_TRUE(showsText("金幣（G）不足"));
    EXPECT_TRUE(showsText(fmt::format("{}G", 4 * DB::getItemData(6).point)));
    press(kCross);

    press(item(6));
    more();
    more();
    press(kYes);
    press(kOk);
    EXPECT_EQ(pref::rticket.get(), 3);
    EXPECT_EQ(pref::point.get(), 0);
    EXPECT_THAT(texts(), testing::Contains("3"));

    press(item(6));
    press("plus_button_1.png");
    until("PointLayer", 2);
    press(kBack);
    until("ShopLayer");
    // The pit belongs to the traps, so coming back from the gold screen opens that tab although
    // the items were showing before.
    EXPECT_TRUE(showsPicture(kPit));
}

TEST_F(Shop, TamperedGoldBuysNothing) {
    set({{pref::point, 10}});
    for (const auto& [tab, cell] :
         {std::pair{ShopTab::Traps, std::string(kPit)}, {ShopTab::Items, item(6)}}) {
        // Written past set(), so the integrity copies still say 10. The shop must go by those 10
        // and not by the 99,999.
        pref::point.set(99'999);
        open<ShopLayer>(tab);
        press(cell);
        press(kYes);
        EXPECT_TRUE(showsText("持有金幣[10G]"));
        EXPECT_FALSE(showsText("99999G"));
    }
    EXPECT_EQ(DB::getMyTrapNum(2), 0);
    EXPECT_EQ(pref::rticket.get(), 0);
}

TEST_F(Shop, APurchaseThatCannotBeSavedTakesNothingAndSaysSo) {
    giveMonsters(1);
    const int dead = DB::getMonsListALLData().at(0).no;
    // Item 4 revives monsters, so it needs a dead one to have something to do.
    DB::setMonsStatus(dead, kOffFloor, MonsStatus::Dead, 1, 0, 0, Common::nowDateStr(0, 1));
    for (const auto& [tab, cell] :
         {std::pair{ShopTab::Traps, std::string(kPit)}, {ShopTab::Items, item(4)}}) {
        SCOPED_TRACE(cell);
        open<ShopLayer>(tab);
        press(cell);
        {
            // The folder is read-only just for the press on yes. The failure must undo both the
            // goods and the gold.
            const ReadOnlyFolder folder(dataFolder());
            press(kYes);
        }
        EXPECT_TRUE(showsText("保存失敗"));
        EXPECT_FALSE(showsText("已購入"));
        EXPECT_TRUE(showsText("100000"));
        EXPECT_EQ(pref::point.get(), 100'000);
        press(kOk);
        until("MainGameLayer");
    }
    EXPECT_EQ(DB::getMyTrapNum(2), 0);
    EXPECT_EQ(DB::getMonsListALLData().at(0).status, MonsStatus::Dead);
}

TEST_F(Shop, TheHiddenKingShowsHimselfToTheRichUntilHeIsCaught) {
    const auto kingComes = [this] {
        press(item(3));
        return showsPicture("king23_1.png");
    };
    set({{pref::point, 4999}});
    open<ShopLayer>(ShopTab::Items);
    EXPECT_FALSE(kingComes());
    press(kNo);

    set({{pref::point, 5000}});
    // The shop stays open while the gold changes, so the king is decided on each time the popup
    // opens.
    EXPECT_TRUE(kingComes());
    press(kNo);
    EXPECT_FALSE(showsPicture("king23_1.png"));

    press(item(3));
    tap({160, 380});
    // Neither tap before 460 may catch him, not even after twelve seconds.
    wait(12);
    tap({160, 420});
    EXPECT_FALSE(pref::king23.get()) << "the popup hides all of him but his head";
    tap({160, 460});
    EXPECT_TRUE(pref::king23.get());
    EXPECT_TRUE(DB::getmyKingData(23));
    EXPECT_FALSE(DB::getMyZukanCheck(ZukanType::King, 23).empty());
    press(kNo);
    // The gold is still 5000, so it is the catch that keeps him away.
    EXPECT_FALSE(kingComes());
}

TEST_F(Shop, ADragScrollsAndAHiddenCellTakesNoTap) {
    begin({.name = "short", .shortScreen = true});
    open<ShopLayer>(ShopTab::Items);
    // On the short screen this cell lies outside the visible part of the list and must not react.
    tap({55, 95});
    EXPECT_FALSE(showsPicture("popupB.png"));
    // The finger comes down and lifts over the list, yet this must scroll and not count as a tap
    // on a cell.
    drag({60, 190}, {60, 290}, 0.05);
    wait(1);
    EXPECT_FALSE(showsPicture("popupB.png"));
    tap({60, 170});
    EXPECT_TRUE(showsText(DB::getItemData(7).name));
}

}  // namespace
}  // namespace vexhold::test
