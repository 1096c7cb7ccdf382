/*
 * Drives the encyclopedia screen through taps and drags and checks which cells it shows, what its
 * cards say and share, and when a completed collection is rewarded. The tests write progress to
 * the preferences and the database first and then open the screen or press a tab, because the
 * cells are laid out from the stored data at that moment. Cells are identified by the picture
 * names read from the grid, including those scrolled out of view. Calls to the host are recorded
 * by a FakeHost, which has to exist before the button is pressed.
 */
#include <fmt/format.h>

#include <filesystem>

#include "collection/CollectionTest.h"
#include "collection/ThumbnailGrid.h"
#include "collection/ZukanLayer.h"
#include "core/Settings.h"
#include "core/ui/Screen.h"
#include "core/ui/Sheets.h"
#include "drive/Stage.h"
#include "engine/render/Pictures.h"
#include "engine/system/Files.h"
#include "support/FakeHost.h"

namespace vexhold::test {
namespace {

using namespace testing;

constexpr char kLocked[] = "thumbnail_noimg.png";
// The last level has a locked picture of its own, so counts of kLocked leave it out.
constexpr char kLastLocked[] = "thumbnail_akuji100_noimg.png";
constexpr char kCamera[] = "icon_camera.png";

class Encyclopedia : public CollectionTest {
protected:
    // Looks through the screen's direct children only. It searches afresh on each call, so after a
    // tab change it finds the grid that is shown then; it throws when the screen has none.
    ThumbnailGrid& grid() const {
        for (const auto& node : current<ZukanLayer>().children()) {
            if (auto* found = dynamic_cast<ThumbnailGrid*>(node.get())) return *found;
        }
        throw drive::Failure("there is no grid");
    }

    /// The pictures of all cells, in view or not.
    std::vector<std::string> cells() const {
        std::vector<std::string> names;
        for (const auto& node : grid().content().children()) {
            // The cast is unchecked, so everything placed directly in the grid's content must be a
            // sprite. Those whose picture is not a thumbnail, such as camera icons, are dropped by
            // the prefix test.
            const std::string name(static_cast<engine::Sprite&>(*node).pictureName());
            if (name.starts_with("thumbnail")) names.push_back(name);
        }
        return names;
    }

    /// Counted, because this is where a new monster goes.
    static unsigned hiddenMonsterCells() {
        // World recruits get no cell until they are won, so they are left out here and a test that
        // wins one adds it by hand.
        const auto hasCell = [](const MonsterKind& kind) { return kind.isview != kWorldRecruit; };
        return std::ranges::count_if(DB::getMonsAllData(Side::Hidden), hasCell);
    }

    // The tabs are 74 points apart: code 1 is at x 29, code 4 at 29 + 3 * 74 = 251. Their height
    // depends on the screen.
    void pressTab(ZukanTab tab) { tap({29 + 74 * (code(tab) - 1), ui::byHeight(434, 370)}); }

    // Heights grow upwards, so a pull down subtracts the distance. The wait lets the grid settle,
    // or switch sides, before anything is checked.
    void pullDown(float distance = 210) {
        const float from = ui::byHeight(400, 340);
        drag({110, from}, {110, from - distance}, 1.0 / 60);
        wait(1);
    }

    void scrollTo(const std::string& picture) {
        // Stops after 40 strokes even if the picture never turns up, and does not report that; the
        // caller's next press has to find it.
        for (int stroke = 0; !drive::stage::findPicture(picture) && stroke < 40; ++stroke) {
            drag({110, 150}, {110, 250}, 2);
        }
        // One stroke more, since the cell may only just have come into view at the edge.
        drag({110, 150}, {110, 270}, 2);
        wait(1);
    }
};

TEST_F(Encyclopedia, OpensFromTheMenuBarAndShowsTheLevelsReached) {
    set({{pref::flagitious, 37}});
    open<ZukanLayer>(ZukanTab::Costumes);
    // Dropping the sheet after a first visit makes the way through the menu bar load it again; the
    // check for photo1.png below depends on that.
    sheets::unloadDownloaded({"mote1"});
    press("menu_button2_2.png");
    until("KingEditLayer");
    press("menu_button3_2.png");
    until("ZukanDummyLayer");
    until("ZukanLayer", 1.1);
    EXPECT_TRUE(engine::pictures::exists("photo1.png"));

    const auto levels = cells();
    // Stops the test on a wrong count, as the lines below index into the list.
    ASSERT_EQ(levels.size(), 100u);
    EXPECT_EQ(levels[36], "thumbnail_akuji037.png");
    // Level 37 leaves 100 - 37 = 63 levels locked, and the last of them has its own picture, which
    // makes 62.
    EXPECT_EQ(std::ranges::count(levels, kLocked), 62);
    EXPECT_EQ(levels.back(), kLastLocked);

    EXPECT_FALSE(showsPicture("arrow.png"));
    pullDown();
    EXPECT_TRUE(showsPicture("tab4_1.png")) << "the charm side is a secret until its story begins";
}

TEST_F(Encyclopedia, APullTurnsEveryTabButTheCostumesAndATabButtonTurnsItBack) {
    for (const bool shortScreen : {false, true}) {
        begin({.name = shortScreen ? "short" : "tall", .shortScreen = shortScreen});
        set({{pref::isMode, 1}});
        // The shortest pull that turns a tab. One point less must change nothing.
        const float enough = ui::byHeight(200, 40);
        open<ZukanLayer>(ZukanTab::Levels);
        // Each tab with the number of cells on its normal and on its hidden side. The hidden
        // monsters are counted from the data, so a new one does not break the test.
        for (const auto& [tab, normal, hidden] : {std::tuple{ZukanTab::Levels, 100u, 10u},
                                                  {ZukanTab::Monsters, 69u, hiddenMonsterCells()},
                                                  {ZukanTab::Heroes, 30u, 21u}}) {
            SCOPED_TRACE(code(tab));
            // The tab before was left on its hidden side, and pressing a button has to start on
            // the normal side again.
            pressTab(tab);
            pullDown(enough - 1);
            EXPECT_EQ(cells().size(), normal);
            pullDown(enough);
            EXPECT_TRUE(showsPicture(fmt::format("tab4x_{}.png", code(tab))));
            EXPECT_EQ(cells().size(), hidden);
        }

        // Offset 0 shows the end of the list. From there a drag upwards goes past the last row and
        // brings the normal side back.
        grid().setContentOffset({0, 0});
        drag({110, 110}, {110, 310});
        EXPECT_TRUE(showsPicture("tab4_3.png")) << "pulled up past the last row";

        pressTab(ZukanTab::Costumes);
        pullDown();
        EXPECT_TRUE(showsPicture("tab4_4.png"));
    }
}

TEST_F(Encyclopedia, SecretCostumesAndWorldRecruitsHaveNoCellUntilTheyAreWon) {
    open<ZukanLayer>(ZukanTab::Costumes);
    EXPECT_EQ(cells().size(), 23u);
    DB::setZukanList(91, ZukanType::King);
    // The cells are laid out when the tab is pressed, so it is pressed again to pick up the new
    // entry.
    pressTab(ZukanTab::Costumes);
    EXPECT_EQ(cells().size(), 24u);
    EXPECT_EQ(cells().back(), "thumbnail_fashion91.png");

    DB::setZukanList(135, ZukanType::Monster);
    pressTab(ZukanTab::Monsters);
    pullDown();
    // The helper leaves out world recruits even when they are won, hence the one added here.
    EXPECT_EQ(cells().size(), hiddenMonsterCells() + 1);
    EXPECT_THAT(cells(), testing::Contains("thumbnail_monster135.png"));
}

TEST_F(Encyclopedia, ALevelIsSharedWithItsTitleAndSavedAsAPictureOfTheScreen) {
    set({{pref::flagitious, 5}});
    open<ZukanLayer>(ZukanTab::Levels);
    tap({260, 260});
    EXPECT_FALSE(showsPicture(kClose));
    drag({160, 260}, {160, 280});
    EXPECT_FALSE(showsPicture(kClose)) << "a drag only scrolls";

    // Created just before the card is opened, so the list below holds the three share calls and
    // nothing else.
    FakeHost host;
    press("thumbnail_akuji005.png");
    EXPECT_TRUE(showsText("惡名Lv. 5"));
    EXPECT_TRUE(showsPicture("akuji005.png"));
    EXPECT_FALSE(showsPicture("who.png"));
    for (const char* app : {"sns_icon1.png", "sns_icon2.png", "sns_icon3.png"}) press(app);
    // The shared text begins alike for all three apps; only the Twitter one gets the hashtag.
    const std::string call = "callSNSApp(【Vexhold】\n惡名Lv.5\n" + DB::getFlagitiousData(5).comment + "\n";
    EXPECT_THAT(host.calls,
                ElementsAre(StartsWith(call + ", facebook"), StartsWith(call + "#vexhold\n, twitter"),
                            StartsWith(call + ", line")));

    // Taken while the card is still uncovered. After the save button a notice lies on top, and the
    // picture would no longer match the saved one.
    const std::string expected = engine::files::writablePath("expected.png");
    shot(expected);
    press("sns_icon4.png");
    const std::filesystem::directory_iterator gallery(engine::files::writablePath("gallery"));
    // An empty gallery must stop the test here, because the iterator is dereferenced next.
    ASSERT_NE(gallery, end(gallery));
    // Compared inside EXPECT_TRUE, so a mismatch does not print the bytes of two pictures.
    EXPECT_TRUE(engine::files::read(gallery->path()) == engine::files::read(expected));

    // This tap closes the notice alone; the card below it has to stay open.
    tap(ui::fromCentre(0, -200));
    EXPECT_FALSE(showsText("圖像的保存完畢"));
    EXPECT_TRUE(showsPicture("akuji005.png"));
    press(kClose);
    EXPECT_FALSE(showsPicture("akuji005.png"));
}

TEST_F(Encyclopedia, OnAShortScreenTheSavedNoticeClosesWithoutSharing) {
    begin({.name = "short", .shortScreen = true});
    open<ZukanLayer>(ZukanTab::Levels);
    press("thumbnail_akuji001.png");
    press("sns_icon4.png");
    // Starts recording after the save, so any call found at the end would come from closing the
    // notice.
    FakeHost host;
    press(kClose);
    EXPECT_FALSE(showsText("圖像的保存完畢"));
    EXPECT_THAT(host.calls, IsEmpty());
}

TEST_F(Encyclopedia, LevelFortyLinksToTheStoreAndTheLastLevelParadesFirst) {
    set({{pref::flagitious, 100}});
    open<ZukanLayer>(ZukanTab::Levels);
    scrollTo("thumbnail_akuji040.png");
    press("thumbnail_akuji040.png");
    FakeHost host;
    press("who.png");
    EXPECT_THAT(host.calls, ElementsAre("notice_url(" + Settings::shared().api("tarvostore.php") + ")"));
    press(kClose);

    // Jumps to the end of the list, where the cell of level 100 is.
    grid().setContentOffset({0, 0});
    press("thumbnail_akuji100.png");
    // The picture is up after 2 seconds but the title is not; it must have arrived after 4.5.
    wait(2);
    EXPECT_TRUE(showsPicture("akuji100.png"));
    EXPECT_FALSE(showsText("惡名Lv. 100"));
    wait(2.5);
    EXPECT_TRUE(showsText("惡名Lv. 100"));
    press(kClose);
    EXPECT_FALSE(showsPicture("akuji100.png"));
}

TEST_F(Encyclopedia, TheCharmSideKeepsTheWeddingPhotos) {
    set({{pref::isMode, 1}, {pref::motelevel, 2}});
    DB::setZukanList(2, ZukanType::Photo);
    DB::setZukanList(3, ZukanType::Photo);
    open<ZukanLayer>(ZukanTab::Levels);
    pullDown();
    EXPECT_EQ(std::ranges::count(cells(), kLocked), 7);
    // One icon for each of the two photos registered above, and none for the other cells.
    EXPECT_EQ(timesShown(kCamera), 2);
    press("thumbnail_mote01.png");
    EXPECT_EQ(timesShown(kCamera), 2) << "no camera button without a photo";
    press(kClose);

    press("thumbnail_mote02.png");
    press(kCamera);
    // The caption is there at once, while the photo itself comes in later, within 0.8 seconds.
    EXPECT_TRUE(showsText("8成的對話都是奉承妻子的"));
    EXPECT_FALSE(showsPicture("photo2.png"));
    wait(0.8);
    EXPECT_TRUE(showsPicture("photo2.png"));
    FakeHost host;
    press("sns_icon1.png");
    // Sharing from the photo sends the text of its level, 2.
    EXPECT_THAT(host.calls, ElementsAre(HasSubstr("\n魅力值Lv.2\n" + DB::getMoteData(2).comment)));
    press(kClose);
    EXPECT_FALSE(showsPicture("photo2.png"));

    set({{pref::isMode, 0}, {pref::motenum, 1}, {pref::motelevel, 0}});
    // Pressed again so that the cells follow the new values. The level is back at 0, yet none of
    // them may be locked, because motenum counts one finished cycle.
    pressTab(ZukanTab::Levels);
    pullDown();
    EXPECT_THAT(cells(), Each(StartsWith("thumbnail_mote"))) << "a finished cycle has seen every level";
}

TEST_F(Encyclopedia, CardsDescribeMonstersHeroesAndCostumes) {
    for (const ZukanType type : {ZukanType::Monster, ZukanType::Enemy, ZukanType::King})
        DB::setZukanList(2, type);
    open<ZukanLayer>(ZukanTab::Monsters);
    press("thumbnail_monster002.png");
    const MonsterKind monster = DB::getMonsterDataZukan(2);
    EXPECT_TRUE(showsText(monster.name));
    {
        // The block ends the recording before the rest of the test goes on.
        FakeHost host;
        press("sns_icon3.png");
        EXPECT_THAT(host.calls,
                    ElementsAre(HasSubstr("爭奪戰\n僱傭了[綽號：" + monster.rname + "]部下\n, line")));
    }
    // With a card open this press must do nothing, which is why it is repeated after the card is
    // closed.
    pressTab(ZukanTab::Heroes);
    EXPECT_TRUE(showsPicture("tab4_2.png")) << "the card covers the tabs";
    press(kClose);

    pressTab(ZukanTab::Heroes);
    press("thumbnail_enemy02.png");
    const EnemyKind hero = *DB::findEnemy(2);
    EXPECT_TRUE(showsText(fmt::format("HP[{}]　攻撃[{}]　防禦[{}]", hero.hp, hero.attack, hero.guard)));
    press(kClose);

    pressTab(ZukanTab::Costumes);
    press("thumbnail_fashion02.png");
    EXPECT_TRUE(showsText("隨時都能結婚的打扮\n現在只缺新娘"));

    // No name is given here, and monster 2, registered at the top, must still be known for its
    // cell to be pressed.
    begin({.shortScreen = true});
    open<ZukanLayer>(ZukanTab::Monsters);
    press("thumbnail_monster002.png");
    EXPECT_TRUE(showsPicture("rireki.png"));
    EXPECT_FALSE(showsPicture("sns_icon1.png"));
}

TEST_F(Encyclopedia, EachCompleteCollectionIsAwardedOnce) {
    struct Collection {
        ZukanTab tab;
        ZukanType type;
        // Entries 1 to upTo leave the collection one short, and last completes it. For monsters
        // that is 1 to 69 and then 99.
        int upTo;
        int last;
        int costume;
        pref::Bool given;
    };
    open<ZukanLayer>(ZukanTab::Costumes);
    // The costume on the Levels tab is earned with the photos, not with the levels reached.
    for (const Collection& c : {Collection{ZukanTab::Monsters, ZukanType::Monster, 69, 99, 14, pref::king14},
                                Collection{ZukanTab::Heroes, ZukanType::Enemy, 29, 30, 12, pref::king12},
                                Collection{ZukanTab::Levels, ZukanType::Photo, 8, 9, 19, pref::king19}}) {
        SCOPED_TRACE(c.costume);
        for (int no = 1; no <= c.upTo; ++no) DB::setZukanList(no, c.type);
        pressTab(c.tab);
        EXPECT_FALSE(showsText("圖鑑集齊"));

        DB::setZukanList(c.last, c.type);
        pressTab(c.tab);
        EXPECT_TRUE(showsText("獲得了" + DB::findKing(c.costume)->name));
        // The notice comes first and the costume is granted when it is closed, together with the
        // flag that stops a second award.
        EXPECT_FALSE(DB::getmyKingData(c.costume));
        press(kClose);
        EXPECT_TRUE(c.given.get());
        EXPECT_TRUE(DB::getmyKingData(c.costume));
        // The costume is also entered in the encyclopedia, exactly once.
        EXPECT_THAT(DB::getMyZukanCheck(ZukanType::King, c.costume), SizeIs(1));
        pressTab(c.tab);
        EXPECT_FALSE(showsText("圖鑑集齊"));
    }
}

TEST_F(Encyclopedia, SurvivesMissingPicturesAndAwardsNothingWithoutMasterData) {
    allowMissingResources();
    DB::setZukanList(1, ZukanType::Enemy);
    // No hero has this number. The tab has to open in spite of the stray entry.
    DB::setZukanList(500, ZukanType::Enemy);
    // Takes away the sheet for hero 1, whose card must still open and show his name.
    sheets::unload({"enemy1"});
    open<ZukanLayer>(ZukanTab::Heroes);
    press("thumbnail_enemy01.png");
    EXPECT_TRUE(showsText(DB::findEnemy(1)->name));
    press(kClose);

    // Done only after the hero's card, whose name is read from this file. Without it there are no
    // monsters to collect, and an empty collection must not count as a complete one.
    std::filesystem::remove(engine::files::writablePath(basedb_file_name));
    pressTab(ZukanTab::Monsters);
    EXPECT_THAT(cells(), IsEmpty());
    EXPECT_FALSE(showsText("圖鑑集齊"));
    pressTab(ZukanTab::Levels);
    press("thumbnail_akuji001.png");
    EXPECT_TRUE(showsText("惡名Lv. 1"));
}

}  // namespace
}  // namespace vexhold::test
