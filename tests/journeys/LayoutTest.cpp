#include <gmock/gmock.h>

#include <fmt/core.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <stdexcept>

#include "castle/MainGameLayer.h"
#include "castle/combat/Effects.h"
#include "collection/MonsterGetLayer.h"
#include "collection/MoteSelectLayer.h"
#include "collection/ScoutLayer.h"
#include "collection/ShopLayer.h"
#include "collection/WeddingPhoto.h"
#include "collection/ZukanLayer.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/HostCallbacks.h"
#include "core/King.h"
#include "core/Monsters.h"
#include "core/Navigation.h"
#include "core/Pref.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "core/ThumMons.h"
#include "core/Trap.h"
#include "core/ui/Cues.h"
#include "core/ui/Ui.h"
#include "drive/Stage.h"
#include "engine/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "raids/AttackLayer.h"
#include "raids/BattleLayer.h"
#include "raids/HeadHuntLayer.h"
#include "raids/RevengeDummy.h"
#include "startup/OtherLayer.h"
#include "startup/StartMenu.h"
#include "startup/StartRegLayer.h"
#include "support/FakeHost.h"
#include "support/LayoutCheck.h"
#include "support/ReadOnly.h"
#include "support/Saves.h"
#include "support/ScriptedServer.h"
#include "support/Tour.h"

namespace vexhold {
namespace {

using namespace testing;

/// A screen with the bars, a captioned button and a badged card, which are as they should be; then either a
/// popup on a backdrop over them, which is too, or a picture over a button, a label too wide for its button
/// and a bare frame on the menu bar.
class Sample : public engine::Layer {
public:
    explicit Sample(bool faulty) {
        ui::addBars(*this);
        ui::addCaption(ui::addButton(*this, ui::kYes, [] {}, {.at = {90, 300}}), "是", ui::bold(14));
        const auto card = ui::Popup::plain("titlebar01_1.png", *this, {.at = engine::Point{160, 350}});
        card.picture("badge_lmt.png", {120, 0});
        ui::addButton(*this, ui::kNo, [] {}, {.at = {230, 300}});
        if (!faulty) {
            ui::backdrop(*this, {.z = 30})
                .add(engine::Sprite::create("popupC.png"), {.at = engine::Point{160, 300}});
            return;
        }
        ui::addButton(*this, ui::kOk, [] {}, {.at = {90, 200}});
        add(engine::Sprite::create("titlebar02_1.png"), {.at = engine::Point{160, 210}, .z = 1});
        ui::addCaption(ui::addButton(*this, ui::kSet, [] {}, {.at = {230, 255}}), "一二三四五六七八九十",
                       ui::bold(14));
        ui::Popup::plain(Frame::A, *this, {.at = engine::Point{160, 150}});
    }
};

/// A floor under the bars, with the king at the back, a monster and a trap; either both where they should
/// be, or the monster over the king's face and the trap at the front under the menu bar.
class Floor : public engine::Layer {
public:
    explicit Floor(bool faulty) {
        ui::addBars(*this);
        auto& floor = add(engine::make<engine::Layer>());
        floor.add(King::create(1), {.at = {160, 286}, .anchor = engine::anchor::bottom});
        floor.add(Monsters::create(1),
                  {.at = {150, faulty ? 280.f : 220.f}, .anchor = engine::anchor::bottom});
        floor.add(Trap::create(1), {.at = {60, faulty ? 60.f : 160.f}, .anchor = engine::anchor::bottom});
    }
};

/// A screen with the bars and one thing out of place, often beside a like thing that is as it should be:
/// - a button wholly under the menu bar, where a tap goes to the bar;
/// - a popup's OK below its frame, or beside it past the window's edge;
/// - a label below the window;
/// - a list that does not cut off its rows, over one of two tabs whose picture is drawn over their hit
///   areas;
/// - a button on the ticker's band, beside one under it;
/// - a button on a picture past the window's edge, beside one on a page that has slid out of the window;
/// - a blinking line below its frame, beside one in it and a line of narration on its way up;
/// - a button whose picture is not drawn, beside a hit area;
/// - a card's close button at the foot of the window, below the menu bar.
enum class Stray {
    ButtonUnderTheMenuBar,
    OkBelowItsFrame,
    OkBesideItsFrame,
    LabelBelowTheWindow,
    ListOverATab,
    ButtonOnTheTicker,
    ButtonOffTheWindow,
    BlinkingLineBelowItsFrame,
    InvisibleButton,
    CloseAtTheFoot,
};

class StraySample : public engine::Layer {
public:
    explicit StraySample(Stray stray) {
        ui::addBars(*this);
        if (stray == Stray::ButtonUnderTheMenuBar) ui::addButton(*this, ui::kOk, [] {}, {.at = {160, 30}});
        if (stray == Stray::LabelBelowTheWindow) add(ui::label("遠方", ui::bold(14)), {.at = {160, -40}});
        if (stray == Stray::ListOverATab) {
            for (const float x : {100.f, 220.f})
                ui::addButton(*this, {"tab4_area.png"}, [] {}, {.at = {x, 400}});
            add(engine::Sprite::create("tab3.png"), {.at = {160, 400}});
            auto rows = engine::make<engine::Node>();
            rows->setContentSize({320, 300});
            rows->add(engine::Sprite::create("thumbnail_akuji001.png"), {.at = {220, 250}});
            add(engine::make<engine::ScrollView>(engine::Size{320, 200},
                                                 engine::ScrollView::Direction::Vertical, rows),
                {.at = {0, 150}})
                .setClipsChildren(false);
        }
        if (stray == Stray::ButtonOnTheTicker) {
            effects::showTicker(*this, "大秘寶傳說正在使用中", {0, 0, 0}, 200);
            const float band = engine::windowSize().height - effects::kTickerFoot + 10;
            ui::addButton(*this, {"sansukumi1.png"}, [] {}, {.at = {60, band}, .z = 30});
            ui::addButton(*this, {"sansukumi1.png"}, [] {}, {.at = {260, band - 40}, .z = 30});
        }
        if (stray == Stray::ButtonOffTheWindow) {
            auto& stage = add(engine::Sprite::create("titlebar02_1.png"), {.at = {160, 300}});
            ui::addButton(stage, ui::kOk, [] {}, {.at = {-30, 20}});
            auto& page = add(engine::make<engine::Node>(), {.at = {400, 0}});
            ui::addButton(page, ui::kNo, [] {}, {.at = {160, 300}});
        }
        if (stray == Stray::BlinkingLineBelowItsFrame) {
            const auto page = ui::Popup::plain(Frame::B, *this);
            ui::blink(page.add(ui::label("▼接下來…", ui::bold(12)), page.aboveBottom(-30)));
            ui::blink(page.add(ui::label("點擊開始！", ui::bold(12)), page.aboveBottom(30)));
            ui::crawl(ui::addNarration(*this, "和平的日子持續了100年", {255, 255, 255}, 5), 0, 300, 10, 10);
        }
        if (stray == Stray::InvisibleButton) {
            ui::addButton(*this, ui::kOk, [] {}, {.at = {100, 300}}).normalLook()->setOpacity(0);
            add(engine::Sprite::create("tab3.png"), {.at = {160, 400}});
            ui::addButton(*this, {"tab4_area.png"}, [] {}, {.at = {220, 400}});
        }
        if (stray == Stray::CloseAtTheFoot) {
            ui::Popup::plain(Frame::C, ui::backdrop(*this, {.z = 30}))
                .button(ui::kClose, {0, 16 - engine::windowCentre().y}, [] {});
        }
        if (stray != Stray::OkBelowItsFrame && stray != Stray::OkBesideItsFrame) return;
        const auto popup = ui::Popup::framed(Frame::C, *this);
        const engine::Size frame = popup.size();
        popup.ok(stray == Stray::OkBelowItsFrame ? engine::Point{0, -frame.height / 2 - 40}
                                                 : engine::Point{frame.width / 2 + 40, 0},
                 [] {});
    }
};

class LayoutCheck : public test::Journey {};

TEST_F(LayoutCheck, FindsWhatCoversAButtonAWideLabelAndAPopupOnABar) {
    begin();
    open<Sample>(false);
    EXPECT_THAT(test::layoutFaults(), IsEmpty());
    open<Sample>(true);
    EXPECT_THAT(test::layoutFaults(),
                UnorderedElementsAre(
                    StartsWith("button03_1.png [52 184 76x32] is covered at its centre by titlebar02_1.png"),
                    StartsWith("\"一二三四五六七八九十\""),
                    StartsWith("a popup's popupA.png [10 50 300x200] runs onto menu_bg.png")));
}

TEST_F(LayoutCheck, FindsTheOneThingOutOfPlaceInEachStraySample) {
    begin();
    for (const auto& [stray, fault] :
         {std::pair{Stray::ButtonUnderTheMenuBar,
                    "button03_1.png [122 14 76x32] is covered at its centre by "
                    "menu_bg.png"},
          {Stray::OkBelowItsFrame, "a popup's button03_1.png [122 116 76x32] stands off popupC.png"},
          {Stray::OkBesideItsFrame, "a popup's button03_1.png [292 268 76x32] runs out of the window"},
          {Stray::LabelBelowTheWindow, "\"遠方\""},
          {Stray::ListOverATab,
           "tab4_area.png [193 385 54x30] is covered at its centre by thumbnail_akuji001.png"},
          {Stray::ButtonOnTheTicker,
           "sansukumi1.png [38 462 44x44] lies on the band of \"大秘寶傳說正在使用中\""},
          {Stray::ButtonOffTheWindow, "button03_1.png [-48 284 76x32] runs out of the window"},
          {Stray::BlinkingLineBelowItsFrame, "\"▼接下來…\" [130 83 60x14] runs out of popupB.png"},
          {Stray::InvisibleButton, "button03_1.png [62 284 76x32] can be pressed but shows nothing"},
          {Stray::CloseAtTheFoot, "a popup's button09_1.png [122 0 76x32] stands off popupC.png"}}) {
        open<StraySample>(stray);
        EXPECT_THAT(test::layoutFaults(), ElementsAre(StartsWith(fault))) << static_cast<int>(stray);
    }
}

TEST_F(LayoutCheck, TakesTheCastlesThumbnailsUnitsAndChartIconForWhatTheyAre) {
    begin();
    test::prepareSave(test::Progress::Complete);
    skipTutorials();
    {
        const GuardedWrite guard(Guard::Param);
        pref::snsfire1time.set(Common::nowDateStr());
    }
    open(MainGameLayer::scene());
    std::set<std::string> kinds;
    for (const drive::stage::Shown& shown : drive::stage::layout()) {
        const engine::Node& node = *shown.node;
        const char* kind = dynamic_cast<const ThumMons*>(&node)   ? "a thumbnail"
                           : dynamic_cast<const Monsters*>(&node) ? "a monster"
                           : dynamic_cast<const Trap*>(&node)     ? "a trap"
                           : shown.name == "sansukumi1.png"       ? "the chart's icon"
                                                                  : nullptr;
        if (!kind || !engine::Rect{{}, engine::windowSize()}.contains(node.worldBox().centre())) continue;
        kinds.insert(kind);
        // The open area's tabs hide the low half of a trap at the foot of the floor, and the monsters of the
        // save stand over its top: it is taken by what shows between them.
        if (dynamic_cast<const Trap*>(&node)) {
            EXPECT_EQ(drive::stage::pressedAt(node.worldBox().centre() + engine::Point{0, 5}), &node)
                << drive::stage::describe(shown);
        } else {
            EXPECT_TRUE(shown.pressable) << drive::stage::describe(shown);
        }
    }
    EXPECT_THAT(kinds, ElementsAre("a monster", "a thumbnail", "a trap", "the chart's icon"));
    EXPECT_THAT(test::layoutFaults(), IsEmpty());

    // Over the player's name the icon is in the way of a finger reading it.
    drive::stage::findPicture("sansukumi1.png")
        ->setPosition(drive::stage::shownBox(*drive::stage::findText(pref::uname.get())).centre());
    EXPECT_THAT(test::layoutFaults(),
                Contains(AllOf(StartsWith("sansukumi1.png"), HasSubstr("lies on \"魔王"))));
}

TEST_F(LayoutCheck, FindsAPieceUnderABarOrOverTheKingsFace) {
    begin();
    open<Floor>(false);
    EXPECT_THAT(test::placementFaults(), IsEmpty());
    open<Floor>(true);
    EXPECT_THAT(test::placementFaults(),
                UnorderedElementsAre(
                    StartsWith("monster001_1.png [120 280 60x60] stands over the face of king01_1.png"),
                    StartsWith("trap01_1.png [30 60 60x60] stands under menu_bg.png")));
}

/// Checks the layout at every look of the tour. With LAYOUT_SHOTS set to a folder, each look is saved there
/// too, and its faults are printed with the name of the shot.
class LayoutOfEveryScreen : public test::Tour, public WithParamInterface<bool> {
protected:
    // The pieces are judged where the screen put them: once they wander, any may pass over the king.
    void entered() override {
        const std::string where = fmt::format("{} {}: ", GetParam() ? "Short" : "Tall", screen());
        for (const std::string& fault : test::placementFaults()) faults.insert(where + fault);
    }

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

    /// Checks the layout once the popup, which shows that text or, by its name, that picture, has settled.
    void look(const std::string& popup, const std::string& mark) {
        wait(1);
        EXPECT_FALSE(mark.empty()) << popup << ": a text or a picture of its own shows that it opened";
        EXPECT_TRUE(mark.ends_with(".png") ? showsPicture(mark) : showsText(mark)) << popup;
        const std::string where = fmt::format("{} {}, {}: ", GetParam() ? "Short" : "Tall", screen(), popup);
        for (const std::string& fault : test::layoutFaults()) faults.insert(where + fault);
        if (const char* folder = std::getenv("LAYOUT_SHOTS")) {
            shot(fmt::format("{}/{}-{}-{}.png", folder, GetParam() ? "short" : "tall", screen(), popup));
        }
    }

    /// Starts again from the hub, as a relaunch does, and checks the popup that the start-up brings.
    void lookAtStartUp(const std::string& popup, const std::string& text) {
        nav::toHub();
        untilText(text, 10);
        look(popup, text);
    }

    static constexpr engine::Point kTrapTab{175, 205};

    /// The pictures whose names begin so, hidden by a scroll view or not, in the order they are drawn.
    static std::vector<engine::Node*> picturesNamed(const std::string& picture) {
        std::vector<engine::Node*> found;
        engine::director().runningScene()->visitVisible([&](engine::Node& node) {
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
                sprite && sprite->pictureName().starts_with(picture))
                found.push_back(&node);
        });
        if (found.empty()) throw std::runtime_error("no " + picture + " on stage");
        return found;
    }

    /// Scrolls the list that holds the first such picture until it stands in the middle, or as near as the
    /// list goes.
    engine::Node& scrollTo(const std::string& picture) {
        engine::Node* node = picturesNamed(picture).front();
        for (engine::Node* above = node->parent(); above; above = above->parent()) {
            if (auto* list = dynamic_cast<engine::ScrollView*>(above)) {
                const float by = list->worldBox().centre().y - node->worldBox().centre().y;
                list->setContentOffset(list->restingOffset(list->contentOffset() + engine::Point{0, by}));
                break;
            }
        }
        wait(0.3);
        return *node;
    }

    /// Scrolls to the first such picture and presses it.
    void pressInList(const std::string& picture) { tap(scrollTo(picture).worldBox().centre()); }

    void bringHaul(int level, int exp);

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
    look("a trap's offer", "樸實無華的一個洞");
}

TEST_P(LayoutOfPopups, OfASaveThatFails) {
    open<ShopLayer>(ShopTab::Traps);
    press("thumbnail_trap02.png");
    {
        const test::ReadOnlyFolder folder(dataFolder());
        press(kYes);
        look("a purchase that cannot be saved", "保存失敗");
    }
    press(kOk);
    until("MainGameLayer");

    // Told over the castle that was being built when its settlement failed.
    {
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        pref::battlelistno.set(DB::regBattleRecode({.point = 500, .exp = 50, .battle_enemynum = 1}));
    }
    const test::ReadOnlyFolder folder(dataFolder());
    open<MainGameLayer>();
    look("a settlement that cannot be saved", "保存失敗");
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
    look("a purchase of soldiers", "圖鑑中顯示的洗腦者");

    open<AttackLayer>();
    tap(kFirstThumbnail);
    look("a soldier's card", "聽說自己被綁架了");

    open<AttackLayer>();
    tap(kOpenCloseTab);
    press("titlebar02_1.png");
    press("titlebar20_1.png");
    look("a search by ID", "ID");
}

TEST_P(LayoutOfPopups, OfTheAttackMenusQuestions) {
    const auto openBattles = [this] {
        open<AttackLayer>();
        tap(kOpenCloseTab);
        press("titlebar02_1.png");
    };
    {
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        pref::eventno.set(1);
        pref::eventresult1.set(30);
        pref::eventresult3.set(pref::kRewardDue);
    }
    open<AttackLayer>();
    look("an event's prize", "event_share3.png");
    press(kOk);

    openBattles();
    press("titlebar02_1.png");
    look("a battle in an event", "關於活動詳情");
    setGuarded(pref::eventno, 0);

    openBattles();
    press("titlebar20_1.png");
    tap(ui::fromCentre(0, 20));
    type("1");
    press(kYes);
    look("a wrong ID", "ID有誤");

    {
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        pref::point.set(0);
        pref::battlelogin.set(Common::nowDateStr());
    }
    openBattles();
    press("titlebar02_1.png");
    look("a battle without gold", "不足");
    open<AttackLayer>();
    press("titlebar28_2.png");
    look("a war not yet begun", "準備中");
    // A war in which one other world has fought.
    const int world = Common::getWorldno() == 2 ? 1 : 2;
    const std::string flag = fmt::format("flag1_{}.png", world);
    for (const int results : {0, 1}) {
        DB::setWorldBattleResult(Common::getWorldno(), world, 5, results);
        DB::setWorldBattleResult(world, Common::getWorldno(), 3, results);
    }
    open<AttackLayer>();
    press("titlebar28_2.png");
    press(flag);
    look("a world without gold", "不足");
    setGuarded(pref::point, 1'000'000);
    open<AttackLayer>();
    press("titlebar28_2.png");
    press(flag);
    look("a world's question", "挑戰世界");

    const std::string date = Common::nowDateStr();
    // The regular grounds follow the limited ones, out of sight.
    const auto pressFirstGround = [&] {
        wait(0.5);
        drag({160, 140}, {160, 440}, 0.5);
        wait(1);
        // The first in sight may be cut by the top of the list.
        bool passed = false;
        for (const HuntingGround& ground : DB::getHeadHundList(date, GroundType::Regular)) {
            if (!showsText(ground.name)) continue;
            if (passed) return pressText(ground.name);
            passed = true;
        }
        ADD_FAILURE() << "no regular ground in sight";
    };
    pref::sns_time.set(Common::nowDateStr(0, -4));
    pref::movie_time.set(date);
    open<AttackLayer>();
    press("titlebar01_1.png");
    pressFirstGround();
    look("a hunt with a share", "分享");
    pref::sns_time.set(date);
    pref::snspush.set(1);
    open<AttackLayer>();
    press("titlebar01_1.png");
    pressFirstGround();
    look("a hunt's question", "開始狩獵嗎");

    pref::tutorialbattle.set(false);
    openBattles();
    look("a lesson of battles", "一天中可以免費挑戰一次");
    pref::tutorialbattle.set(true);
    pref::tutorialhunt.set(false);
    open<AttackLayer>();
    press("titlebar01_1.png");
    pressFirstGround();
    look("a lesson of hunts", "狩獵場取得勝利後");
    pref::tutorialworldbattle.set(false);
    open<AttackLayer>();
    press("titlebar28_2.png");
    press(flag);
    look("a lesson of the worlds", "世界戰馬上就要開始了哦");
}

TEST_P(LayoutOfPopups, OfARaid) {
    const std::string date = Common::nowDateStr();
    pref::tutorialhunt.set(false);
    open<HeadHuntLayer>(DB::getHeadHundList(date, GroundType::Regular).at(0).no);
    look("a hunt's lesson", "點擊士兵圖像後");
    press(kOk);
    tap(kOpenCloseTab);
    look("a hunt without soldiers sent", "沒有派送士兵");
    press(kOk);
    for (int sent = 0; !showsText("派送士兵人數已滿"); ++sent) {
        ASSERT_LT(sent, 60);
        tap(kFirstThumbnail);
    }
    look("a full army", "派送士兵人數已滿");
    press(kCross);
    tap(kOpenCloseTab);
    look("a hunt's start", "開始狩獵嗎");
    open<HeadHuntLayer>(DB::getHeadHundList(date, GroundType::Limited).at(0).no);
    tap(kFirstThumbnail);
    tap(kOpenCloseTab);
    look("a limited hunt's start", "開始狩獵嗎");
    press(kNo);
    press("menu_button1_2.png");
    look("a hunt's quitting", "戰鬥中退出遊戲");

    open<AttackLayer>();
    tap(kOpenCloseTab);
    press("titlebar02_1.png");
    press("titlebar02_1.png");
    pref::tutorialbattle.set(false);
    press(kYes);
    until("BattleLayer");
    look("a battle's lesson", "點擊士兵圖像後");
    press(kOk);
    press("button_rec1.png");
    look("a question of recording", "錄製");
    press(kNo);
    tap({210, kOpenCloseTab.y});
    look("a search for another", "尋找下一個對手嗎");
    press(kNo);
    tap(kFirstThumbnail);
    tap(kOpenCloseTab);
    look("a battle's start", "開始進攻嗎");

    open<BattleLayer>(0, [](int) {});
    look("a stranger", "玩家信息有誤");

    // Keeps only the first kind of soldier, then sends those out for good.
    DB::refreshBrainwashList(1);
    constexpr int kGoneMarker = 9999;
    while (DB::startBrainwashList(1, kGoneMarker)) {
    }
    DB::delBrainwashListALL(kGoneMarker);
    ASSERT_THAT(DB::getBrainwashList(SoldierGroup::Reserve), IsEmpty());
    open<AttackLayer>();
    tap(kOpenCloseTab);
    press("titlebar02_1.png");
    look("no soldiers for a battle", "沒有洗腦士兵");
    open<HeadHuntLayer>(DB::getHeadHundList(date, GroundType::Regular).at(0).no);
    tap(kOpenCloseTab);
    look("no soldiers for a hunt", "沒有洗腦士兵");
}

TEST_P(LayoutOfPopups, OfABattlesEnd) {
    test::ScriptedServer wire(serverUrl());
    Settings::shared().useServer(wire.url());
    open<AttackLayer>();
    tap(kOpenCloseTab);
    press("titlebar02_1.png");
    press("titlebar02_1.png");
    press(kYes);
    until("BattleLayer");
    wait(1);
    press("button_rec1.png");
    press(kYes);
    for (int i = 0; i < 20; ++i) tap(kFirstThumbnail);
    tap(kOpenCloseTab);
    press(kYes);
    // The upload of the result.
    wire.fail("10");
    untilText("錯誤代碼：301", 700);
    look("a failed upload", "通信失敗");
    wire.mend();
    press(kOk);
    untilPicture(kResult, 10);
    wait(3);
    look("a result with its video", "獲得惡名值");
    Settings::shared().useServer(serverUrl());

    // A large army, with the bonus of a share, brings back more monsters than a row holds.
    pref::snspush.set(1);
    open<HeadHuntLayer>(DB::getHeadHundList(Common::nowDateStr(), GroundType::Regular).at(0).no);
    for (int i = 0; i < 50; ++i) tap(kFirstThumbnail);
    tap(kOpenCloseTab);
    press(kYes);
    untilPicture(kResult, 700);
    wait(14);
    look("a hunt's haul", "狩獵結果");
}

TEST_P(LayoutOfPopups, OfTheErrorsByKind) {
    test::ScriptedServer wire(serverUrl());
    Settings::shared().useServer(wire.url());
    const struct {
        const char* step;
        const char* reply;
        const char* title;
    } replies[] = {
        {"ntimer.php", "-9999", "伺服器維護中"},
        {"ntimer.php", "soon", "現在網路繁忙"},
        {"ntimer.php", "2020-01-01 00:00:00", "設定時間錯誤"},
        {"3", "3,99", "有新的下載資源"},
        {"17", "17,another-device", "玩家認證錯誤"},
        {"11", "", "通信失敗"},
    };
    for (const auto& [step, reply, title] : replies) {
        wire.mend();
        wire.answer(step, reply, *reply ? 200 : 500);
        lookAtStartUp(title, title);
    }
    wire.mend();

    open<RevengeDummy>(0);
    look("a lost record", "通信失敗");
    const int record = DB::regBattleRecode({.date = Common::nowDateStr(),
                                            .battle_uno = 2,
                                            .battle_uname = "宿敵",
                                            .battle_worldno = Common::getWorldno()});
    // Mode 7 asks after a player of this world.
    wire.answer("7", fmt::format("7,{},", Reply::kNobody));
    open<RevengeDummy>(record);
    untilText("沒有找到", 10);
    look("nobody to take revenge on", "沒有找到");
    Settings::shared().useServer(serverUrl());
}

TEST_P(LayoutOfPopups, OfTheStartUp) {
    test::ScriptedServer wire(serverUrl());
    Settings::shared().useServer(wire.url());
    const struct {
        const char* notices;
        const char* popup;
        const char* text;
    } startUpNotices[] = {
        {"13,1001,point,300,城堡的屋頂修好了,第1號公告,0", "a notice", "城堡的屋頂修好了"},
        {"13,1002,infourl,0,新的城堡來了,https://example.org,0", "a link", "需要確認嗎"},
        {"13,1003,point,1,甲,一,0,1004,rticket,1,乙,二,0", "news", "您有多封新消息"},
    };
    for (const auto& [notices, popup, text] : startUpNotices) {
        wire.answer("13", notices);
        lookAtStartUp(popup, text);
    }
    {
        test::FakeHost host;
        host.answers["checkApplist"] = true;
        wire.answer("getlist.php", R"([{"packagename": "org.example.a", "appId": "A"}, {"appId": "B"}])");
        callbacks::makeRewardInfoFile("A", "r", "500", Common::nowDateStr(1));
        lookAtStartUp("a partner's reward", "招募券500張");
    }

    open<StartRegLayer>();
    press(kSet);
    look("no name", "請輸入玩家名稱");
    tap(ui::fromCentre(0, 60));
    type("魔王!");
    press(kSet);
    look("a name with a symbol", "特殊符號無法使用");
    open<StartRegLayer>();
    tap(ui::fromCentre(0, 60));
    type("魔王");
    wire.fail("1");
    press(kSet);
    untilText("錯誤代碼：401", 10);
    look("a failed registration", "通信失敗");
    wire.mend();
    Settings::shared().useServer(serverUrl());

    open<StartMenu>();
    press("button15_1.png");
    press(kSend);
    look("a fetch's fault", "密碼過短");
    // The repair empties the save, so it comes last.
    open<StartMenu>();
    press("button14_1.png");
    look("a repair's question", "是否進行資料修復");
    press(kYes);
    look("a repair under way", "資料修復中");
    wait(1.5);
    look("a repair's result", "資料修復");
    press(kOk);
    press("button14_1.png");
    look("a repair refused", "無法連續操作");
}

TEST_P(LayoutOfPopups, OfTheSettingsForms) {
    // The forms are drawn smaller on a short screen.
    const auto onForm = [](float y) { return ui::fromCentre(0, ui::byHeight(y, 0.82f * y)); };
    for (const auto& [name, fault, complaint] :
         {std::tuple{"一二三四五六七八九", "a long name", "請不要超過8個字"},
          {"!", "a name with a symbol", "特殊符號無法使用"}}) {
        open(OtherLayer::scene());
        press("titlebar04_1.png");
        wait(1);
        tap(onForm(96));
        type(name);
        press(kSet);
        look(fault, complaint);
    }

    test::ScriptedServer wire(serverUrl());
    Settings::shared().useServer(wire.url());
    const auto openMigration = [this](const char* bar) {
        open(OtherLayer::scene());
        drag({160, 150}, {160, 250}, 2);
        wait(1);
        press("titlebar25_1.png");
        wait(1);
        press(bar);
        wait(1);
    };
    wire.answer("migration_check_state_reg.php", "mig=12");
    openMigration("titlebar26_1.png");
    press(kSend);
    untilText("沒有進行資料轉移的登錄", 10);
    look("a submission refused", "現在第12天");
    wire.answer("migration_check_state_reg.php", "1");
    openMigration("titlebar26_1.png");
    press(kSend);
    untilText("密碼過短", 10);
    look("a short password", "密碼過短");

    wire.answer("migration_fetch.php", "-2");
    openMigration("titlebar25_1.png");
    for (const float box : {40, -20}) {
        tap(onForm(box));
        type("abcd1234");
    }
    press(kSend);
    untilText("ID或者密碼不正確", 10);
    look("a fetch refused", "ID或者密碼不正確");
    Settings::shared().useServer(serverUrl());
}

TEST_P(LayoutOfPopups, OfTheSettings) {
    for (const auto& [topic, bar, popup] : {std::tuple{"titlebar03_1.png", "第50號公告", "a notice"},
                                            {"titlebar06_1.png", "屬性相剋", "a hint"}}) {
        open(OtherLayer::scene());
        press(topic);
        wait(1);
        pressText(bar);
        look(popup, "popupA.png");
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

TEST_P(LayoutOfPopups, OfTheCastle) {
    // The first visit settles what happened while away.
    open(MainGameLayer::scene());
    {
        // The draw that brings the offer of more heroes.
        const draw::Override luck([] { return 0.5f; });
        open(MainGameLayer::scene());
    }
    look("an offer to share", "button12_1.png");

    // Keeps the castle's offer to share out of the way.
    pref::snsfire1time.set(Common::nowDateStr());
    open(MainGameLayer::scene());
    drag(kFirstThumbnail, {40, 80});
    look("a dismissal", "解僱");

    open(MainGameLayer::scene());
    hold(kFirstThumbnail, 1.5);
    drag({33, engine::windowSize().height - 35}, {160, 300});
    look("a hammer's question", "輕輕一敲");
}

/// The castle with a hunt's haul to pay out, whose popup leads to the level check, at that notoriety level.
void LayoutOfPopups::bringHaul(int level, int exp) {
    {
        const GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo, Guard::Param});
        pref::isMode.set(0);
        pref::flagitious.set(level);
        pref::exp.set(exp);
        pref::stockpoint.set(1);
        pref::isHunt.set(true);
        pref::snsfire1time.set(Common::nowDateStr());
    }
    open(MainGameLayer::scene());
}

TEST_P(LayoutOfPopups, OfTheCastlesLevels) {
    for (const int level : {39, 60}) {
        bringHaul(level, DB::getFlagitiousData(level + 1).exp + 1);
        look("a haul", "獵場戰績");
        press(kClose);
        // Every tenth level brings a costume first.
        if ((level + 1) % 10 == 0) {
            look("a costume change", "等級UP增加新的衣裝");
            press(kOk);
        }
        wait(3);
        look(fmt::format("level {} with the store's link", level + 1), fmt::format("惡名Lv. {}", level + 1));
        press("sns_icon4.png");
        look(fmt::format("a saved picture over level {}", level + 1), "圖像的保存完畢");
    }

    // Past the ninetieth level the advisor offers to join.
    setGuarded(pref::mons99, 0);
    bringHaul(90, DB::getFlagitiousData(91).exp + 1);
    press(kClose);
    wait(3);
    look("a level", "惡名Lv. 91");
    press("sns_icon4.png");
    look("a saved picture", "圖像的保存完畢");
    press(kClose);
    look("the advisor's offer", "爺爺加入部下組織");
}

TEST_P(LayoutOfPopups, OfTheCastlesCharmLevels) {
    {
        const GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo, Guard::Param});
        pref::isMode.set(1);
        pref::motelevel.set(4);
        pref::exp.set(pref::motestart.get() + DB::getMoteData(5).exp + 1);
        pref::stockpoint.set(1);
        pref::isHunt.set(true);
        pref::snsfire1time.set(Common::nowDateStr());
    }
    open(MainGameLayer::scene());
    press(kClose);
    wait(3);
    look("a charm level", "魅力值Lv. 5");
}

TEST_P(LayoutOfPopups, OfTheCastlesSettlements) {
    pref::snsfire1time.set(Common::nowDateStr());
    // What the castle did while the player was away.
    {
        const GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo, Guard::Param});
        pref::login_time.set(Common::nowDateStr(0, -3));
    }
    open(MainGameLayer::scene());
    look("a night's defence", "打敗人數");
    // With every roll at its lowest the traps catch many more, in two rows of thumbnails.
    {
        const GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo, Guard::Param});
        pref::login_time.set(Common::nowDateStr(0, -3));
    }
    {
        const draw::Override luck([] { return 0.f; });
        open(MainGameLayer::scene());
    }
    look("a night's defence with many captured", "打敗人數");

    for (const auto& [lost, popup, text] :
         {std::tuple{0, "a defence won", "守衛大勝利！！"}, {1, "a defence lost", "慘敗…"}}) {
        const int no = DB::regBattleRecode({.date = Common::nowDateStr(),
                                            .battle_uno = 2,
                                            .battle_uname = "宿敵",
                                            .point = lost ? -100 : 100,
                                            .exp = lost ? -100 : 100,
                                            .isDead = lost,
                                            .battle_enemynum = 3,
                                            .battle_worldno = 2});
        setGuarded(pref::battlelistno, no);
        open(MainGameLayer::scene());
        look(popup, text);
    }

    // Gains both from a hunt and from rivals have a title each.
    {
        const GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo, Guard::Param});
        pref::stockpoint.set(1);
        pref::isHunt.set(true);
        pref::isBattle.set(true);
    }
    open(MainGameLayer::scene());
    look("the gains of a hunt and of rivals", "挑戰對手戰績");
}

TEST_P(LayoutOfPopups, OfTheCastlesCostumes) {
    // Each rare costume has words of its own.
    struct Rare {
        pref::Bool won;
        pref::Int count;
        int needed;
        const char* words;
    };
    for (const auto& [won, count, needed, words] : {Rare{pref::king13, pref::losecnt, 30, "死亡頻率"},
                                                    {pref::king17, pref::king17check, 30, "這身新衣裝"},
                                                    {pref::king18, pref::king18check, 50, "可樂乾杯"}}) {
        {
            const GuardedWrite guard({Guard::UserInfo, Guard::Param});
            for (const pref::Bool costume : {pref::king13, pref::king17, pref::king18}) costume.set(true);
            won.set(false);
            count.set(needed);
        }
        bringHaul(50, DB::getFlagitiousData(50).exp + 1);
        press(kClose);
        look(fmt::format("a rare costume, {}", words), words);
    }

    // After a hundred lost defences the advisor joins out of pity.
    for (int i = 0; i < 100; ++i) DB::regBattleRecode({.date = Common::nowDateStr(), .isDead = 1});
    setGuarded(pref::mons99, 0);
    bringHaul(50, DB::getFlagitiousData(50).exp + 1);
    press(kClose);
    look("the advisor's pity", "總是被打的狼狽不堪");
}

TEST_P(LayoutOfPopups, OfTheCastlesOffers) {
    open(MainGameLayer::scene());
    for (const float luck : {0.5f, 0.9f}) {
        for (const pref::Text end : {pref::snsfire1time, pref::snsfire2time}) end.set("");
        {
            const draw::Override draw([luck] { return luck; });
            open(MainGameLayer::scene());
        }
        wait(0.5);
        // The fire flickers between two pictures.
        tap(picturesNamed(fmt::format("fire{}_", luck < 0.6f ? 1 : 2)).front()->worldBox().centre());
        look(fmt::format("the explanation of offer {}", luck < 0.6f ? 1 : 2), "分享Vexhold後");
    }

    // A share brings stronger heroes for a while, and the ticker counts it down over the castle.
    pref::snsfire1time.set(Common::nowDateStr(0, 1));
    open(MainGameLayer::scene());
    wait(5);
    look("the ticker of a share", "超級敵人出現率UP中");
}

TEST_P(LayoutOfPopups, OfTheCastlesChart) {
    pref::snsfire1time.set(Common::nowDateStr());
    open(MainGameLayer::scene());
    // The chart shows while the finger stays on its icon.
    bool seen = false;
    watchFrames([&] {
        if (seen || !drive::stage::findPicture("sansukumi2.png")) return;
        seen = true;
        for (const std::string& fault : test::layoutFaults())
            faults.insert(
                fmt::format("{} MainGameLayer, the chart: {}", GetParam() ? "Short" : "Tall", fault));
        if (const char* folder = std::getenv("LAYOUT_SHOTS"))
            shot(fmt::format("{}/{}-MainGameLayer-the chart.png", folder, GetParam() ? "short" : "tall"));
    });
    hold(picturesNamed("sansukumi1.png").front()->worldBox().centre(), 0.5);
    watchFrames({});
    EXPECT_TRUE(seen);
}

TEST_P(LayoutOfPopups, OfTheCastlesRooms) {
    pref::snsfire1time.set(Common::nowDateStr());
    // The floor on view is full: it holds five, and four while the floors are not at their widest.
    setGuarded(pref::extend1, 1);
    for (const auto& [widest, popup] : {std::pair{1, "a full floor"}, {0, "a full floor that could widen"}}) {
        setGuarded(pref::extend2, widest);
        open(MainGameLayer::scene());
        drag(kFirstThumbnail, {160, 300});
        look(popup, "樓層中設置的部下已滿");
        open(MainGameLayer::scene());
        tap(kTrapTab);
        drag(kFirstThumbnail, {160, 300});
        look(fmt::format("{} of traps", popup), "樓層中設置的陷阱已滿");
    }

    setGuarded(pref::monsbox, 1);
    for (const auto& [seen, popup, text] : {std::tuple{1, "a full rest room", "休息室滿員"},
                                            {0, "the lesson of a full rest room", "休息室已經滿員"}}) {
        pref::tutorialroom.set(seen);
        open(MainGameLayer::scene());
        tap(kOpenCloseTab);
        wait(0.4);
        look(popup, text);
    }
}

TEST_P(LayoutOfPopups, OfTheCastlesLessons) {
    pref::snsfire1time.set(Common::nowDateStr());
    struct Lesson {
        pref::Bool due;
        int level;
        const char* text;
    };
    // The hammer's lesson waits for a hammer.
    DB::regHammerData(1);
    for (const auto& [due, level, text] : {Lesson{pref::tutorial2, 50, "將部下分配至全"},
                                           {pref::tutorial3, 5, "越來越壞了哦"},
                                           {pref::tutorial4, 10, "「獵場」解禁"},
                                           {pref::tutorial5, 20, "「挑戰對手」解禁"},
                                           {pref::tutorialmote, 50, "會看到真正的結局嗎？"},
                                           {pref::tutorialhammer, 50, "將自己的得意部下變得更加強大吧"}}) {
        skipTutorials();
        due.set(false);
        setGuarded(pref::flagitious, level);
        open(MainGameLayer::scene());
        look(fmt::format("the lesson {}", text), text);
    }
}

TEST_P(LayoutOfPopups, OfTheKingsDeath) {
    pref::snsfire1time.set(Common::nowDateStr());
    // Nobody stands on the top floor, in the way of a hero a step from the king.
    const int top = pref::maxfloor.get();
    for (const OwnedMonster& monster : DB::getMonsListData(MonsStatus::NotDead, top))
        DB::setMonsStatus(monster.no, kOffFloor, MonsStatus::Normal, -1, 0, 0, "");
    for (const OwnedTrap& trap : DB::getTrapListData(top)) DB::setTrapStatus(trap.no, kOffFloor, 0, 0);
    for (const bool first : {true, false}) {
        pref::tutorialdead.set(!first);
        DB::regEnemyStatus(1, 0);
        DB::setEnemyStatus(DB::getenemyList(kOffFloor).back().no, top, EnemyStatus::Normal, 0, 170, 360);
        open(MainGameLayer::scene());
        tap(kOpenCloseTab);
        untilText("魔王死亡", 5);
        look(first ? "the king's first death" : "the king's death", "魔王死亡");
        if (first) {
            press(kOk);
            look("the lesson of a death", "僱傭更多更強的部下");
        }
        const GuardedWrite guard(Guard::Param);
        pref::deadtime.set("");
    }
}

TEST_P(LayoutOfPopups, OfTheEncyclopedia) {
    // The rows scrolled above the list are cut off under the tabs.
    open<ZukanLayer>(ZukanTab::Levels);
    scrollTo("thumbnail_akuji040.png");
    look("a list scrolled half-way", "thumbnail_akuji040.png");
    for (const int level : {40, 61}) {
        open<ZukanLayer>(ZukanTab::Levels);
        pressInList(fmt::format("thumbnail_akuji{:03}.png", level));
        look(fmt::format("level {} with the store's link", level), fmt::format("惡名Lv. {}", level));
        press("sns_icon4.png");
        look(fmt::format("a saved picture over level {}", level), "圖像的保存完畢");
    }
    open<ZukanLayer>(ZukanTab::Levels);
    pressInList("thumbnail_akuji002.png");
    press("sns_icon4.png");
    look("a saved picture", "圖像的保存完畢");

    open<ZukanLayer>(ZukanTab::Levels);
    pressInList("thumbnail_akuji100.png");
    wait(4.5);
    look("the top level", "惡名Lv. 100");

    // Pulled down far enough, the list turns to the charm side, where a camera marks a wedding photo.
    open<ZukanLayer>(ZukanTab::Levels);
    const float firstRow = ui::byHeight(360, 290);
    drag({110, firstRow + 40}, {110, firstRow - 170}, 1.0 / 60);
    wait(1);
    pressInList("icon_camera.png");
    look("a charm level with a photo", "魅力值Lv.");
    tap(picturesNamed("icon_camera.png").back()->worldBox().centre());
    look("a wedding photo", kWeddingBlessing);
    open<ZukanLayer>(ZukanTab::Levels);
    drag({110, firstRow + 40}, {110, firstRow - 170}, 1.0 / 60);
    wait(1);
    pressInList("thumbnail_mote10.png");
    wait(4.5);
    look("the top charm level", "魅力值Lv. 10");

    // Only a tall screen has room for the share row under a monster's card.
    if (!GetParam()) {
        open<ZukanLayer>(ZukanTab::Monsters);
        pressInList("thumbnail_monster");
        press("sns_icon4.png");
        look("a saved picture over a monster", "圖像的保存完畢");
    }

    {
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        pref::king12.set(false);
    }
    open<ZukanLayer>(ZukanTab::Heroes);
    look("a costume for every hero", "圖鑑集齊");
}

TEST_P(LayoutOfPopups, OfTheCharmsEnd) {
    // On a later pass the brides are offered at once.
    setGuarded(pref::motenum, 1);
    open<MoteSelectLayer>();
    look("the brides", "選擇自己喜歡的姑娘哦！");
    press("thumbnail_monster015.png");
    look("a bride's question", "娶此女子為妻嗎？");
    press(kYes);
    untilPicture("button_restart.png", 10);
    wait(3);
    press("button_restart.png");
    look("the question of starting again", "確定要重新開始嗎？");
}

TEST_P(LayoutOfPopups, OfTheReveals) {
    open<MonsterGetLayer>(RecruitRank::C, 8);
    untilPicture("gacha_saiyou.png", 60);
    look("the list of hires", "ribbon6.png");

    // Only a tall screen has room for the share row under a hire's card.
    if (!GetParam()) {
        open<MonsterGetLayer>(RecruitRank::C, 1);
        untilPicture("gacha_saiyou.png", 60);
        press("sns_icon4.png");
        look("a saved picture over a hire", "圖像的保存完畢");
    }
}

TEST_P(LayoutOfPopups, OfTheShopsTraps) {
    struct Refusal {
        int level;
        bool lessonSeen;
        int room;
        const char* trap;
        const char* popup;
        const char* text;
    };
    for (const auto& [level, lessonSeen, room, trap, popup, text] :
         {Refusal{5, true, 100, "thumbnail_trap02.png", "a lock", "可以購入陷阱"},
          {50, false, 100, "thumbnail_trap02.png", "the lesson of traps", "通過陷阱來捕獲冒險者"},
          {50, true, 1, "thumbnail_trap02.png", "a full box", "陷阱BOX已滿"},
          {7, true, 100, "thumbnail_trap09.png", "a bomb out of reach", "惡名級別沒有達到要求"}}) {
        {
            const GuardedWrite guard({Guard::UserInfo, Guard::Param});
            pref::flagitious.set(level);
            pref::trapbox.set(room);
        }
        pref::tutorialtrap.set(lessonSeen);
        open<ShopLayer>(ShopTab::Traps);
        pressInList(trap);
        look(popup, text);
    }
}

TEST_P(LayoutOfPopups, OfTheLotterysLesson) {
    pref::tutorial1.set(false);
    open<ScoutLayer>();
    look("the lesson of going home", "那請回城吧");
}

TEST_P(LayoutOfPopups, OfALockedBar) {
    setGuarded(pref::flagitious, 9);
    open<AttackLayer>();
    press("titlebar01_1.png");
    look("a lock", "為止還有");
}

INSTANTIATE_TEST_SUITE_P(Layout, LayoutOfPopups, Bool(),
                         [](const auto& info) { return info.param ? "Short" : "Tall"; });

}  // namespace
}  // namespace vexhold
