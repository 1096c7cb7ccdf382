/*
 * Plays through the game's screens by pressing their buttons, and draws each new scene and each
 * popup on the way so that the hooks can inspect them. A sign-up is played once and its save is
 * then filled up, after which rounds of visits can follow. Within a round the order matters: each
 * visit starts from the screen where the one before it ended, and the endings come last. Every
 * round first restores the supplies that the previous one used up.
 */
#include "support/Tour.h"

#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Navigation.h"
#include "core/Pref.h"
#include "core/Random.h"
#include "core/TopLevels.h"
#include "core/ui/Screen.h"
#include "drive/Stage.h"
#include "engine/render/Display.h"
#include "server/Database.h"
#include "support/Saves.h"

namespace vexhold::test {
namespace {

using engine::Point;

constexpr char kToCastle[] = "menu_button1_2.png";

constexpr int kLongestWait = 700;
// The three fights of a round send 5, 1 and 10 soldiers.
constexpr int kSoldiersARound = 16;
// As many as the complete save starts with.
constexpr std::size_t kMonstersKept = 95;

}  // namespace

Tour::Tour() {
    // The first hook runs after every frame, the other two only on the first frame of a new scene.
    // The last scene is remembered through a weak reference, so it is not kept alive, and a new
    // scene at the address of a deleted one still counts as new.
    watchFrames([this] {
        played();
        engine::Node* scene = engine::director().runningScene();
        if (scene && scene != lastEntered.lock().get()) {
            lastEntered = engine::refTo(*scene);
            window.draw();
            entered();
            drawn();
        }
        engine::director().display().prepareASheet();
    });
}

void Tour::look() {
    window.draw();
    checkResources();
    drawn();
}

void Tour::arriveAt(const std::string& screenClass) {
    until(screenClass);
    wait(0.5);
    look();
}

void Tour::go(const char* button, const std::string& screenClass) {
    press(button);
    arriveAt(screenClass);
}

// Only for popups that close again onto the same screen, as no change of scene is awaited.
void Tour::peekInto(const char* button, const char* closeButton) {
    press(button);
    look();
    press(closeButton);
}

// Searching the stage after every frame would take longer than the play.
void Tour::lookOnceShown(const char* picture) {
    for (int seconds = 0; seconds < kLongestWait && !drive::stage::findPicture(picture); ++seconds) wait(1);
    // The loop also ends when time runs out, and this then reports the missing picture without
    // waiting any longer.
    untilPicture(picture, 0);
    wait(1);
    look();
}

void Tour::signUp(const Device& device) {
    launch(device);
    passTitle();
    arriveAt("DownloadFile");
    arriveAt("StartRegLayer");
    tap(ui::fromCentre(0, 60));
    type("小魔王");
    press(kSet);
    untilText("快起床啦");
    for (int page = 0; page < 3; ++page) {
        look();
        tap(engine::windowCentre());
    }
    arriveAt("MainGameLayer");
    // Waits for the castle, because the save has to be that of a registered player.
    prepareSave(Progress::Complete);
    // Only a win abroad leads to the world recruit, so one world's defenders are sent home.
    server::Database state(serverFolder() + "/server.db", server::Database::Access::ReadWrite);
    state.transact([&] { state.run("UPDATE players SET castle = '' WHERE world = 3"); });
    // The second launch begins with the save and the server's data as changed above.
    launch(device);
}

void Tour::visitEveryScreen() {
    // The history shows the latest first, so the new attack needs a later date than the others.
    skip(60);
    restock();
    if (screen() != "IntroLayer") nav::toIntro();
    passTitle();
    visitCastle();
    visitWardrobe();
    visitEncyclopedia();
    visitLottery();
    visitShop();
    visitSettings();
    visitRaids();
    watchEndings();
}

/// Undoes what the last round gained and spent.
void Tour::restock() {
    const std::vector<OwnedMonster> monsters = DB::getMonsListALLData();
    // Walks a list read beforehand, so deleting does not shift the positions. With 98 monsters the
    // last three go; with 95 or fewer none do.
    for (std::size_t i = kMonstersKept; i < monsters.size(); ++i) DB::delMonsList(monsters[i].no);
    const int firstInStrip = DB::getEnemyAllData(Side::Both).back().enemyno;
    for (int i = 0; i < kSoldiersARound; ++i) DB::regBrainwashList(firstInStrip, 1);
    rememberAttackBy("宿敵");
    const GuardedWrite guard(Guard::UserInfo);
    pref::point.set(1'000'000);
    pref::rticket.set(10);
    // Keeps the castle's random offer to share out of the way.
    pref::snsfire1time.set(Common::nowDateStr());
}

void Tour::passTitle() {
    until("IntroLayer");
    wait(8);
    look();
    go(kSkip, "StartMenu");
    peekInto("button15_1.png", kClose);
    press("button_start.png");
}

void Tour::visitCastle() {
    arriveAt("MainGameLayer");
    hold(kFirstThumbnail, 1.5);
    look();
    press(kClose);
    tap({175, 205});
    look();
    back();
    look();
    press(kNo);
}

// Enters the battle of revenge from the history but leaves it for the castle without fighting, so
// it uses up no soldiers. The attack that it answers is the one added by restock.
void Tour::visitWardrobe() {
    go("menu_button2_2.png", "KingEditLayer");
    go("titlebar17_1.png", "ActionHistoryLayer");
    press(kRevenge);
    look();
    go(kYes, "BattleLayer");
    press(kToCastle);
    look();
    go(kYes, "MainGameLayer");
}

void Tour::visitEncyclopedia() {
    go("menu_button3_2.png", "ZukanLayer");
    const float firstRow = ui::byHeight(360, 290);
    const auto readFirstEntry = [&] {
        look();
        tap({60, firstRow});
        look();
        press(kClose);
    };
    for (int tab = 0; tab < 4; ++tab) {
        // The four tabs are tapped at x 29, 103, 177 and 251.
        tap({29 + 74 * tab, ui::byHeight(434, 370)});
        readFirstEntry();
        // Pulled down far enough, the list turns to its hidden side.
        drag({110, firstRow + 40}, {110, firstRow - 170}, 1.0 / 60);
        wait(1);
        readFirstEntry();
    }
}

void Tour::visitLottery() {
    go("menu_button4_2.png", "ScoutLayer");
    // Both draws follow the same path and return to the same layer, so they differ only in the bar
    // pressed and the screen that reveals the result.
    for (const auto& [bar, reveal] :
         {std::pair{"titlebar14_1.png", "MonsterGetLayer"}, {"titlebar13_1.png", "RecruitLayer"}}) {
        press(bar);
        look();
        go(kYes, reveal);
        lookOnceShown("gacha_saiyou.png");
        go(kClose, "ScoutLayer");
    }
}

void Tour::visitShop() {
    go("menu_button5_2.png", "ShopLayer");
    tap({60, ui::byHeight(360, 290)});
    look();
    press(kNo);
    tap({210, ui::byHeight(434, 370)});
    look();
    go("plus_button_1.png", "PointLayer");
    go(kBack, "MainGameLayer");
}

void Tour::visitSettings() {
    go("menu_button7_2.png", "OtherLayer");
    for (const char* topic : {"titlebar03_1.png", "titlebar04_1.png", "titlebar06_1.png"})
        peekInto(topic, kBack);
    drag({160, 150}, {160, 250}, 2);
    wait(1);
    press("titlebar25_1.png");
    look();
    peekInto("titlebar26_1.png", kClose);
    press(kBack);
}

void Tour::visitRaids() {
    go("menu_button6_2.png", "AttackLayer");
    // On a short screen the strip covers the last bar.
    tap(kOpenCloseTab);
    wait(0.3);
    peekInto("titlebar24_1.png", kBack);

    press("titlebar01_1.png");
    look();
    // The name depends on today's date, so it is read from the database; with no limited hunt
    // today, at throws.
    pressText(DB::getHeadHundList(Common::nowDateStr(), GroundType::Limited).at(0).name);
    look();
    go(kYes, "HeadHuntLayer");
    fight(5);
    go(kOk, "AttackLayer");

    press("titlebar02_1.png");
    look();
    // The same picture again, this time on the view that the first press opened.
    press("titlebar02_1.png");
    look();
    go(kYes, "BattleLayer");
    fight(1);
    go(kOk, "AttackLayer");

    press("titlebar28_2.png");
    look();
    press("flag1_3.png");
    go(kYes, "BattleLayer");
    // With the luck that brings a defector.
    fight(10, 0.4f);
    press(kOk);
    arriveAt("WorldRecruitLayer");
    lookOnceShown("gacha_saiyou.png");
    wait(2);
    go(kClose, "AttackLayer");
}

// Sends the given number of soldiers by tapping the first thumbnail that often, and returns some
// seconds after the result appears, leaving it to the caller to close. A given luck replaces the
// random draws for the result alone.
void Tour::fight(int soldiers, std::optional<float> resultLuck) {
    for (int i = 0; i < soldiers; ++i) tap(kFirstThumbnail);
    tap(kOpenCloseTab);
    press(kYes);
    wait(3);
    look();
    std::optional<draw::Override> luck;
    if (resultLuck) {
        // The report is under way once the fight is over, and its result draws next.
        untilPicture("loading1.png", kLongestWait);
        // Installed only now, so that the fight itself still draws at random, and taken away once
        // the result shows, so that later screens do too.
        luck.emplace([resultLuck] { return *resultLuck; });
    }
    lookOnceShown(kResult);
    luck.reset();
    wait(4);
}

/// With a haul to pay out, whose popup leads to the castle's level check.
void Tour::reachTopLevel(int exp) {
    {
        // The block ends the guard before the game plays on and makes its own changes to the save.
        const GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo});
        pref::exp.set(exp);
        pref::stockpoint.set(1);
        pref::isHunt.set(true);
    }
    go(kToCastle, "MainGameLayer");
    press(kClose);
    lookOnceShown(kOk);
    press(kOk);
}

void Tour::watchEndings() {
    {
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        pref::isMode.set(0);
        // One level below the top, with experience just past the top's threshold, so the castle's
        // level check has a single step left to the ending.
        pref::flagitious.set(kTopFlagitious - 1);
    }
    reachTopLevel(DB::getFlagitiousData(kTopFlagitious).exp + 1);
    arriveAt("EndingLayer");
    wait(84);
    look();
    go("king11_1.png", "MotePrologueLayer");
    for (int page = 0; page < 5; ++page) {
        wait(5);
        look();
        pressText("接下來");
    }
    lookOnceShown(kCharmButton);
    go(kCharmButton, "MainGameLayer");

    go("menu_button2_2.png", "KingEditLayer");
    {
        const GuardedWrite guard(Guard::UserInfo);
        pref::motelevel.set(kTopMoteLevel - 1);
    }
    // The threshold counts from the experience at which the mote levels began: with a start of
    // 1000 and a threshold of 500, the player would get 1501.
    reachTopLevel(pref::motestart.get() + DB::getMoteData(kTopMoteLevel).exp + 1);
    arriveAt("MoteEndingLayer");
    go(kSkip, "MoteSelectLayer");
    press("thumbnail_monster015.png");
    look();
    press(kYes);
    lookOnceShown(kCharmButton);
    press(kCharmButton);
    look();
    go(kYes, "MainGameLayer");
}

}  // namespace vexhold::test
