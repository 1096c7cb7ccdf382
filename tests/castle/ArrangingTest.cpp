/*
 * Arranges a castle through touches and checks both the units drawn and the rows stored. A test
 * fills the save first, then calls visit(), drags, and compares the database with the nodes on the
 * floor. The selection area is open after visit(), and toggleArea() closes it, which lets the
 * fight begin. A unit is touched on its body, so one stored at (60, 300) is picked up at (60,
 * 330).
 */
#include "castle/Castle.h"
#include "drive/Stage.h"
#include "support/ReadOnly.h"

namespace vexhold::test {
namespace {

using engine::Point;
using testing::ElementsAre;

class Arranging : public Castle {
protected:
    static Point storedPlace(int listNo) {
        return {DB::getMonsList(listNo)->posx, DB::getMonsList(listNo)->posy};
    }
    // While a monster rests its activetime lies ahead, so the time past is negative and the sign
    // is turned: about 3600 right after a withdrawal.
    static double restLeft(int listNo) { return -Common::pastTimeCheck(DB::getMonsList(listNo)->activetime); }

    static std::vector<std::string> thumbnails() {
        auto shown = pictures();
        std::erase_if(shown, [](const std::string& name) { return !name.starts_with("thumbnail_"); });
        return shown;
    }
};

TEST_F(Arranging, ADroppedMonsterStandsWithinTheFloorAtEitherHeight) {
    for (const bool shortScreen : {false, true}) {
        beginAt(1, {.name = shortScreen ? "short" : "tall", .shortScreen = shortScreen});
        const int first = own(kSkeleton);
        const int second = own(kJelly);
        visit();
        // A drop at y 190 leaves the monster in the box, while 201 below already counts as the
        // floor.
        drag(slot(0), {100, 190});
        EXPECT_EQ(DB::getMonsList(first)->floorno, kOffFloor);

        // A drop beyond the edge is drawn in to x 270 and to y 280 or 350, depending on the
        // screen. The jelly then moves up into slot(0), so the next drag takes the second monster.
        drag(slot(0), {300, 390});
        drag(slot(0), {120, 201});
        EXPECT_EQ(storedPlace(first), Point(270, shortScreen ? 280 : 350));
        EXPECT_EQ(storedPlace(second), Point(120, 201));
        EXPECT_EQ(onFloor<Monsters>(1).size(), 2u);
        EXPECT_THAT(thumbnails(), testing::IsEmpty());
    }
}

TEST_F(Arranging, AMonsterWhosePlacementCannotBeSavedIsNeitherDrawnNorStored) {
    beginAt(1);
    const int standing = own(kSkeleton, 1, {100, 300});
    const int dropped = own(kJelly);
    invade(kVillager, 1, {160, 250});
    visit();
    const int hpStored = DB::getMonsList(standing)->hp;
    {
        const ReadOnlyFolder folder(dataFolder());
        drag(slot(0), {200, 300});
        untilText("保存失敗", 1);
    }
    // Under the popup the floor is the save's again, and the castle stores nothing of what it drew, even
    // when the game is closed there.
    EXPECT_EQ(onFloor<Monsters>(1).size(), 1u);
    EXPECT_EQ(onFloor<Enemy>(1).size(), 1u);
    // Leaving comes after the read-only block, so a castle that did try to store its fight could
    // succeed, and the hp check would show it.
    leave();
    EXPECT_EQ(DB::getMonsList(dropped)->floorno, kOffFloor);
    EXPECT_EQ(DB::getMonsList(standing)->hp, hpStored);
}

TEST_F(Arranging, AFullFloorRefusesAndOffersTheShopWhileItCanGrow) {
    const struct {
        bool extend1, extend2;
        int monsters, traps;
    } cases[] = {{false, true, 3, 2}, {true, false, 4, 3}, {true, true, 5, 4}};
    for (const auto& c : cases) {
        beginAt(1, {.name = std::to_string(c.monsters)});
        pref::extend1.set(c.extend1);
        pref::extend2.set(c.extend2);
        // Both loops leave room for exactly one more. With a limit of 3, four monsters are owned,
        // two in the box and two on the floor, so the first drag fills the floor and the second is
        // refused.
        for (int i = 0; i <= c.monsters; ++i) own(kSkeleton, i < 2 ? kOffFloor : 1, {260, 340});
        for (int i = 0; i <= c.traps; ++i) ownTrap(kChest, i < 2 ? kOffFloor : 1, {260, 340});
        const bool widest = c.monsters == 5;
        visit();

        for (int i = 0; i < 2; ++i) drag(slot(0), {100, 300});
        EXPECT_TRUE(showsText("(可以設置" + std::to_string(c.monsters) + "名)"));
        EXPECT_EQ(bool(showsText("是否去")), !widest);
        press(widest ? kOk : kNo);
        EXPECT_EQ(thumbnails().size(), 1u);

        tap(kTrapTab);
        for (int i = 0; i < 2; ++i) drag(slot(0), {100, 300});
        EXPECT_TRUE(showsText("(可以設置" + std::to_string(c.traps) + "個)"));
        EXPECT_EQ(std::ssize(DB::getTrapListData(1)), c.traps);
        press(widest ? kClose : kYes);
        EXPECT_EQ(screen(), widest ? "MainGameLayer" : "ShopLayer");
    }
}

TEST_F(Arranging, AWithdrawnMonsterRestsIfHurtAndCanBeDraggedOnceRested) {
    beginAt(1);
    const int whole = own(kSkeleton, 1, {60, 300});
    const int hurt = own(kWerewolf, 1, {160, 300}, DB::getMonsterDataZukan(kWerewolf).hp / 2);
    ownTrap(kChest, 1, {260, 300});
    visit();
    // With the area open, a drag that ends on the floor puts the monster back where it stood. Only
    // the drags down to y 150 withdraw.
    drag({60, 330}, {60, 260});
    EXPECT_EQ(storedPlace(whole), Point(60, 300));

    for (const int x : {260, 160, 60}) drag({x, 330}, {x, 150});
    EXPECT_EQ(DB::getTrapListData(kOffFloor).size(), 1u);
    EXPECT_EQ(DB::getMonsList(whole)->status, MonsStatus::Normal);
    EXPECT_NEAR(restLeft(hurt), 3600, 3);
    EXPECT_TRUE(showsText("休息中"));
    drag(slot(1), {116, 300});
    EXPECT_TRUE(onFloor<Monsters>(1).empty());
    EXPECT_FALSE(shows(CastleTag::Resume));

    skip(3600);
    wait(1);
    EXPECT_FALSE(showsText("休息中"));
    // The same drag was refused while the rest lasted. Now it works, and the monster that went in
    // with half its hp comes back with all of it.
    drag(slot(1), {116, 300});
    const Monsters& back = *onFloor<Monsters>(1).at(0);
    EXPECT_EQ(back.listNo, hurt);
    EXPECT_EQ(back.hp, back.maxHp);
}

TEST_F(Arranging, AThumbnailTakesTheTouchFromAMonsterHiddenBehindIt) {
    beginAt(1);
    const int hidden = own(kSkeleton, 1, {50, 150});
    const int boxed = own(kJelly);
    visit();
    // This is (40, 168), on the first thumbnail and on the skeleton at (50, 150) too. The first
    // drag takes the jelly, which empties the box, so the second drag from the same point reaches
    // the skeleton.
    const Point onBoth = slot(0) + Point{0, 20};
    drag(onBoth, {200, 300});
    EXPECT_EQ(DB::getMonsList(boxed)->floorno, 1);
    drag(onBoth, slot(1));
    EXPECT_EQ(DB::getMonsList(hidden)->floorno, kOffFloor);
}

TEST_F(Arranging, InAFightTrapsAndObedientMonstersCanBeMoved) {
    // One level short of the 9 from which the werewolf obeys, so its drag below must change
    // nothing.
    beginAt(8);
    give(pref::maxfloor, 2);
    const int obedient = own(kSkeleton, 2, {60, 300});
    const int proud = own(kWerewolf, 2, {240, 200});
    // Neither walks by itself.
    for (const int listNo : {obedient, proud}) DB::setMonsPersonality(listNo, Personality::Stubborn);
    ownTrap(kChest, 2, {160, 300});
    visit();
    toggleArea();

    // The grip 30 above the monster's place is kept: let go at y 250, it is stored at 220.
    drag({60, 330}, {100, 250}, 1);
    EXPECT_EQ(storedPlace(obedient), Point(100, 220));
    drag({240, 230}, {240, 330});
    EXPECT_EQ(storedPlace(proud), Point(240, 200));
    drag({160, 330}, {200, 150});
    const OwnedTrap trap = DB::getTrapListData(2).at(0);
    EXPECT_EQ(Point(trap.posx, trap.posy), Point(200, 180));
}

TEST_F(Arranging, DraggingAThumbnailDownDismissesAfterAQuestion) {
    beginAt(1);
    own(kSkeleton);
    const int kept = own(kJelly);
    visit();
    drag(slot(0), {40, 80});
    press(kNo);
    EXPECT_EQ(thumbnails().size(), 2u);
    drag(slot(0), {40, 80});
    press(kYes);
    EXPECT_THAT(DB::getMonsListALLData(), ElementsAre(testing::Field(&OwnedMonster::no, kept)));
    EXPECT_THAT(thumbnails(), ElementsAre("thumbnail_monster001.png"));
    // Only the confirmed dismissal counts, not the one declined before it.
    EXPECT_EQ(pref::firecnt.get(), 1);
}

TEST_F(Arranging, TheMonsterTabCyclesTheOrderAndItIsRemembered) {
    beginAt(1);
    for (const int kind : {kSkeleton, kWerewolf, 5}) own(kind);
    visit();
    const struct {
        const char* name;
        Point skeleton;
    } orders[] = {{"屬性順序", slot(1)}, {"級別順序", slot(1)}, {"獲得順序", slot(0)}, {"屬性順序", slot(1)}};
    // Looked up anew at each use, because visit() opens another castle and a kept pointer would
    // dangle.
    const auto area = [this] { return castle().child<SelectionArea>(CastleTag::Area); };
    for (const auto& order : orders) {
        tap(kMonsterTab);
        EXPECT_TRUE(showsText(order.name));
        EXPECT_EQ(area()->monsterAt(order.skeleton)->monsterno, kSkeleton) << order.name;
    }
    visit();
    // In the order of gaining, the werewolf would be in slot(1), so slot(2) shows that the last
    // choice outlived the visit.
    EXPECT_EQ(area()->monsterAt(slot(2))->monsterno, kWerewolf);
}

TEST_F(Arranging, TheAreaStaysOpenWhileTheBoxOverflows) {
    beginAt(1);
    pref::tutorialroom.set(false);
    // Twelve are two more than the box holds, hence the 2 in the text below. Neither attempt to
    // close the area may start the fight.
    for (int i = 0; i < 12; ++i) own(kSkeleton);
    visit();
    toggleArea();
    EXPECT_TRUE(showsText("休息室已經滿員"));
    press(kOk);
    toggleArea();
    EXPECT_TRUE(showsText("(超出2名)"));
    EXPECT_FALSE(castle().isFighting());
}

TEST_F(Arranging, ADropWhileTheAreaSlidesLeavesTheTabsWorking) {
    beginAt(1);
    own(kSkeleton, 1, {160, 300});
    visit();
    toggleArea();
    // Reopens the area without waiting for the slide, so the short drag below runs while it still
    // moves. The monster's place is read from its node because it may have walked in the fight.
    tap({270, 125});
    drag(onFloor<Monsters>(1).at(0)->boundingBox().centre(), {160, 190}, 0.2);
    ASSERT_TRUE(onFloor<Monsters>(1).empty());
    EXPECT_EQ(castle().child(CastleTag::Area)->position(), Point());
    toggleArea();
    EXPECT_TRUE(castle().isFighting());
}

TEST_F(Arranging, ADragIsCancelledWhenItsMonsterFalls) {
    beginAt(1);
    const int doomed = own(kJelly, 1, {100, 300});
    const int bystander = own(kSkeleton, 1, {220, 300});
    visit();
    engine::director().touchBegan({100, 330});
    // A duel that began before the area opened ends under the finger.
    struct Referee : MainGameLayer {
        using MainGameLayer::fellMonster;
    };
    (castle().*&Referee::fellMonster)(*onFloor<Monsters>(1).at(0), false);
    // Goes on with the gesture that would withdraw a living monster. The fallen one must stay
    // dead, and the finger must not pick up the bystander instead.
    for (int y = 330; y > 150; y -= 10) engine::director().touchMoved({100, y});
    engine::director().touchEnded({100, 150});
    EXPECT_EQ(DB::getMonsList(doomed)->status, MonsStatus::Dead);
    EXPECT_EQ(DB::getMonsList(bystander)->floorno, 1);
}

TEST_F(Arranging, TheSelectorScrollsRoundAndDropsLandOnTheShownFloor) {
    beginAt(1);
    give(pref::maxfloor, 3);
    const int monster = own(kSkeleton);
    visit();
    // The castle opens on the highest floor, 3, and floors lie 568 apart, so floor 1 is two
    // heights below.
    EXPECT_EQ(castle().child(1)->position().y, -2 * 568);
    press("floorselect_button1.png");
    wait(0.4);
    EXPECT_NEAR(castle().child(1)->position().y, 0, 0.01);
    // A swipe down the plates of the selector.
    const Point plates = drive::stage::findPicture("floorselect.png")->worldBox().centre();
    // Forty points downwards move the view by one floor, from 1 to 2, and the drop that follows
    // must be stored there.
    drag(plates + Point{0, 12}, plates - Point{0, 28}, 0.2);
    wait(0.4);
    drag(slot(0), {160, 300});
    EXPECT_EQ(DB::getMonsList(monster)->floorno, 2);
    EXPECT_EQ(castle().child(2)->position().y, 0);
}

TEST_F(Arranging, TheChartShowsWhileItsIconIsHeld) {
    beginAt(1);
    visit();
    // Sent as separate touches, because the chart has to be looked for while the finger is still
    // down.
    engine::director().touchBegan({40, 434});
    EXPECT_TRUE(showsPicture("sansukumi2.png"));
    engine::director().touchEnded({40, 434});
    EXPECT_FALSE(showsPicture("sansukumi2.png"));
}

}  // namespace
}  // namespace vexhold::test
