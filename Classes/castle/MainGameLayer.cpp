/*
 * Builds the castle screen from the save and governs when its fight runs. The constructor lays out
 * the floors, then the selection area, then the furniture and popups; since the area starts open,
 * it schedules only the area's one-second refresh itself. From then on `startTimers` and
 * `stopTimers` switch the battle clock, and a `Clock` records which parts ran, so that the quit
 * dialog can give back just those. A king who is down is the special case on both sides of that
 * dialog. An undone deed ends all timers.
 */
#include "castle/MainGameLayer.h"

#include <fmt/printf.h>

#include "castle/MonsterResume.h"
#include "castle/TimedEffects.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/GrowthBeatManager.h"
#include "core/MenuSprite.h"
#include "core/Random.h"
#include "core/StatusSprite.h"
#include "core/ui/Ui.h"
#include "engine/Notifications.h"
#include "engine/system/Audio.h"

namespace vexhold {

using namespace engine;

namespace {

// The back key works over every other popup, so its dialog must be seen and served before all of them.
constexpr int kQuitZ = 20000;
// Lower numbers are served first. The dialog goes two below the résumé's priority, and its yes and
// no buttons one lower still, ahead of their own layer.
constexpr int kQuitPriority = MonsterResume::kPriority - 2;

/// Counts a visit, and says whether it is the one in five that is kept free for the review prompt.
bool countVisitTowardsReview() {
    // Once `isReview` is set no visit is counted or kept free any more.
    if (pref::isReview.get()) return false;
    // The count runs 1, 2, 3, 4, 0 and round again, and a visit that lands on 1 is the free one.
    // It stays free below level 10 too, though no prompt is asked for then.
    const int visits = pref::reviewcnt.get() >= 4 ? 0 : pref::reviewcnt.get() + 1;
    if (visits == 1 && pref::flagitious.get() >= 10) InterfaceJNI::requestReview();
    {
        const Deed deed;
        pref::reviewcnt.set(visits);
    }
    return visits == 1;
}

}  // namespace

Ref<Scene> MainGameLayer::scene() {
    return Scene::of<MainGameLayer>();
}

MainGameLayer::MainGameLayer()
    : CombatLayer(kCastleRules),
      kingLinesNormal(DB::getKingTweet(TweetType::Normal)),
      kingLinesPanic(DB::getKingTweet(TweetType::Panic)),
      kingLinesDead(DB::getKingTweet(TweetType::Dead)) {
    draw::reseed();
    setBackKeyEnabled(true);
    setTouchEnabled(true);
    ui::addBackground(*this);
    settle();
    for (const char* effect :
         {"revival.mp3", "button23.mp3", "lvup.mp3", "kingdead.mp3", "heart1.mp3", "motelvup.mp3"}) {
        audio::preloadEffect(effect);
    }

    // Heroes that were still fading away when the player last left.
    if (const auto fading = DB::getenemyList(kOutOfPlay); !fading.empty()) {
        const Deed deed;
        for (const Invader& row : fading) DB::delEnemyList(row.no);
    }
    // A save that holds no floor yet still gets one.
    const int maxFloor = std::max(1, pref::maxfloor.get());
    floors.layOut(maxFloor, maxFloor, 10);
    for (int floorNo = maxFloor; floorNo >= 1; --floorNo) makeFloor(floorNo);
    floors.makeFloorTab();
    InfotelopLayer();

    checkActiveMons();
    // Stored as 1 to 3 but used as 0 to 2. A stored 0 is clamped to 1 and so gives the first
    // order.
    sortType = static_cast<MonsSort>(std::clamp(pref::monssorttype.get(), 1, 3) - 1);
    makeMonsSelectArea();
    // The callback goes through `area` without a check, so the area has to be made first.
    schedule(&MainGameLayer::monsActiveUpdate, 1);

    addFurniture();
    showPendingTutorials();
    // Comes last because it looks for a tutorial or settlement popup that the steps above may have
    // put up.
    greetVisitor();
}

void MainGameLayer::addFurniture() {
    const ui::Bars bars = ui::addBars(*this, Route::Castle);
    bars.status.setZ(30);
    bars.menu.setZ(40);
    const auto onTheLeft = [this](float y) { return ui::fromCentre(-120, y - plan.shift()); };
    add(Sprite::create("sansukumi1.png"), {.at = onTheLeft(150), .z = 45, .tag = CastleTag::ChartIcon});

    // The bubble belongs to later passes through the charm story: with `motenum` at 1 it reads as
    // round 2, and on the first pass it is left out.
    if (pref::isMode.get() != 1 || pref::motenum.get() == 0) return;
    add(Sprite::create("fukidashi3.png"), {.at = onTheLeft(200), .z = 45, .tag = CastleTag::CharmPassBubble});
    add(ui::label(fmt::sprintf("第%d回合", pref::motenum.get() + 1LL), ui::bold(12, kInk)),
        {.at = onTheLeft(196), .z = 46, .tag = CastleTag::CharmPass});
}

void MainGameLayer::greetVisitor() {
    // The visit is counted before the tutorial is looked for, so a visit with a tutorial counts as
    // well.
    if (countVisitTowardsReview() || child(CastleTag::Tutorial)) return;
    if (!child(CastleTag::Settlement) && !timed::isActive(pref::gossiptime) &&
        !timed::isActive(pref::deadtime) && timed::shareMayBeOffered()) {
        const auto kind = static_cast<ShareOffer::Kind>(draw::below(3));
        // `ManyHeroes` is offered at any level, `SuperHeroes` from 90 on. Any other draw shows
        // nothing, and there is no second draw.
        if (kind == ShareOffer::Kind::ManyHeroes ||
            (kind == ShareOffer::Kind::SuperHeroes && pref::flagitious.get() >= 90)) {
            getTweetView(kind);
        }
    }
    GrowthBeatManager::sendEventId("toppage");
}

Layer& MainGameLayer::addCover(int z, int tag, ui::Shade shade) {
    Layer& backdrop = ui::backdrop(*this, {.z = z, .tag = tag}, shade);
    backdrop.setTouchPriority(kPopupMenuPriority);
    return backdrop;
}

MainGameLayer::Clock MainGameLayer::clock() const {
    return {.fight = isFighting(), .speech = isScheduled(&MainGameLayer::kingtweet)};
}

void MainGameLayer::startTimers(Clock parts) {
    if (parts.fight) schedule(&MainGameLayer::kingUpdate, kTickSeconds);
    if (parts.speech) schedule(&MainGameLayer::kingtweet, 15);
    if (!parts.fight) return;
    schedule(&MainGameLayer::monsUpdate, kTickSeconds);
    // The interval is read once, here, when the timers start.
    schedule(&MainGameLayer::enemySetList, getAdventTime());
    schedule(&MainGameLayer::enemySetFloor, 1);
    schedule(&MainGameLayer::enemyUpdate, kTickSeconds);
}

void MainGameLayer::stopTimers() {
    unschedule(&MainGameLayer::kingtweet);
    stopFightTimers();
}

void MainGameLayer::stopFightTimers() {
    unschedule(&MainGameLayer::kingUpdate);
    unschedule(&MainGameLayer::monsUpdate);
    unschedule(&MainGameLayer::enemySetList);
    unschedule(&MainGameLayer::enemySetFloor);
    unschedule(&MainGameLayer::enemyUpdate);
}

void MainGameLayer::resumeBattle() {
    if (!paused) startTimers();
}

void MainGameLayer::playFrame(const std::function<void()>& play) {
    const Deed deed;
    play();
}

// `pushOpenTab` switches this on when the area closes and off when it opens. It is not one of the
// timers that `stopTimers` ends.
void MainGameLayer::update(float) {
    monsSearchEnemy();
    trapSearchEnemy();
    kingSearchEnemy();
}

void MainGameLayer::onBackKey() {
    // A second press must not get past this: it would find the clock already stopped, and that
    // would be what the dialog gives back.
    if (child(CastleTag::Quit)) return;
    // A popup over the castle may be holding the battle, or part of it, until its own button.
    Clock found = clock();
    // A king who is down gets the fight back at his revival, which waits for the dialog.
    if (king->dead) found.fight = !paused;
    stopTimers();
    const auto popup = ui::Popup::framed(Frame::A, *this, {.z = kQuitZ, .tag = CastleTag::Quit});
    child<Layer>(CastleTag::Quit)->setTouchPriority(kQuitPriority);
    popup.text("退出Vexhold遊戲", ui::bold(20, kAlertRed), {0, 60});
    popup.text("退出遊戲嗎？", ui::regular(16, kInk), {0, 10});
    popup.yesNo({0, -60}, keyBackOKBtn, [this, found] { keyBackNGBtn(found); })
        .setTouchPriority(kQuitPriority - 1);
}

void MainGameLayer::keyBackOKBtn() {
    Common::soundData(Sound::Select);
    director().quit();
}

void MainGameLayer::keyBackNGBtn(Clock found) {
    Common::soundData(Sound::Back);
    removeChildByTag(CastleTag::Quit);
    // A hero already on his way may have reached the king meanwhile, and the fight waits for his revival.
    if (king->dead) found.fight = false;
    // If the king fell under the dialog, a clock found as fight and speech comes back as speech
    // alone.
    startTimers(found);
}

void MainGameLayer::onEnter() {
    CombatLayer::onEnter();
    notifications::observe(deed::kUndone, *this, [this] {
        unsaved = true;
        // Reaches further than `stopTimers`, which would leave the area's one-second refresh
        // running.
        unscheduleAll();
    });
}

void MainGameLayer::onExit() {
    recPosition();
    ui::playMusic("1568.mp3");
}

}  // namespace vexhold
