/*
 * Carries a raid through its three stages: deployment, fight and homecoming. A tap on the strip
 * goes through pushEnemyIcon to setFloor, which marks the soldier in the save and puts it on floor
 * 1; the attack tab leads through the subclass's confirmStart to startFight, which closes the
 * deployment and schedules the updates. These then keep asking checkEnd whether the raid is over.
 * `unsaved` remembers a failed write from any stage, and onExit decides by it who comes home.
 */
#include "raids/RaidLayer.h"

#include <fmt/printf.h>

#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/MenuSprite.h"
#include "core/Random.h"
#include "core/StatusSprite.h"
#include "core/ui/Cues.h"
#include "core/ui/Ui.h"
#include "raids/AttackRules.h"

namespace vexhold {

using namespace engine;

namespace {

enum Tag {
    kStripTag = 203,
    kTimerTag = 204,
    kTimeLeftTag = 205,
    kTutorialTag = 370,
    kArrowTag = 380,
    kArmyFullTag = 900,
};

// Opens no deed of its own, so callers must hold one. Hit points below zero are stored as 0.
void returnToReserve(int listNo, int hp) {
    DB::setBrainwashList(listNo, kOffFloor, 0, std::max(0, hp), 0, 0, 0);
}

int boosted(int value, float factor) {
    // Rounds up, so a factor of 1.5 makes 11 of 7.
    return static_cast<int>(std::ceil(static_cast<float>(value) * factor));
}

}  // namespace

RaidLayer::RaidLayer(const CombatRules& rules, Army army) : CombatLayer(rules), army(std::move(army)) {
    draw::reseed();
    ui::addBackground(*this);
}

void RaidLayer::makeFloors(int count) {
    floors.layOut(count, 1, 0);
    // The floors can be built only after layOut has set their number; the selector follows once
    // they all stand.
    for (int floorNo = count; floorNo >= 1; --floorNo) makeFloor(floorNo);
    floors.makeFloorTab();
}

Point RaidLayer::clearOfStrip(Point at) const {
    if (plan.tall) return at;
    // Lifts a place that is too low up to the strip's reach and leaves higher ones alone; x never
    // changes.
    return {at.x, std::max(at.y, SoldierStrip::kReach)};
}

SoldierStrip& RaidLayer::makeBrainWashArea(const SoldierStrip::Style& style) {
    // startFight and setFloor use `strip` without a test, so a subclass has to call this while it
    // is being set up.
    strip = &add(make<SoldierStrip>(style, [this](const EnemyKind& kind) { pushEnemyIcon(kind.enemyno); }),
                 {.z = 40, .tag = kStripTag});
    strip->addTab(
        "tab5.png", 270, [this] { pushTabBtn(); }, kAttackTabTag);
    deployOpen = true;

    const ui::Bars bars = ui::addBars(*this);
    bars.enterBattle();
    // Both bars lie above the strip's 40, which is why the strip can slide away under the menu bar
    // when the fight starts.
    bars.status.setZ(50);
    bars.menu.setZ(51);
    setTouchEnabled(true);
    return *strip;
}

void RaidLayer::tutorialPop(const std::string& words, float belowTheTop, pref::Bool seen, float arrowX,
                            float shortRise) {
    // The lesson stops no touch. On a short screen it stands as high over the strip as on a tall one, off the
    // menu bar and clear of the thumbnails that it asks the player to tap.
    ui::Popup::tutorial(
        *this, {.at = ui::fromCentre(0, ui::byHeight(-40, shortRise)), .z = 100, .tag = kTutorialTag})
        .lesson(words, 14, belowTheTop, [this, seen, arrowX] { tutorialBtn(seen, arrowX); });
}

void RaidLayer::tutorialBtn(pref::Bool seen, float arrowX) {
    removeChildByTag(kTutorialTag);
    Common::soundData(Sound::Select);
    {
        const Deed deed;
        // Set on closing and not on showing, so a lesson that was never closed comes back.
        seen.set(true);
    }
    saved();
    add(ui::arrow(ui::Pointing::Down, 5), {.at = {arrowX, 240}, .z = 100, .tag = kArrowTag});
}

bool RaidLayer::onTouchBegan(const Touch& touch) {
    floors.beginSwipe(touch.location);
    return true;
}

void RaidLayer::onTouchMoved(const Touch& touch) {
    floors.continueSwipe(touch.location);
}

void RaidLayer::onTouchEnded(const Touch&) {
    floors.endSwipe();
}

void RaidLayer::pushEnemyIcon(int enemyno) {
    // The second test keeps further taps from piling up popups while the notice of a full army is
    // open.
    if (!deployOpen || child(kArmyFullTag)) return;
    // With a limit of 50, the fiftieth soldier is still sent and the next tap is refused.
    if (std::ssize(enemies) >= army.limit) {
        Common::soundData(Sound::Refused);
        const auto popup = ui::Popup::closable(Frame::C, *this, {.z = 90, .tag = kArmyFullTag});
        popup.text("派送士兵人數已滿", ui::bold(16, kAlertRed), {0, 50});
        popup.text(army.limitNotice, ui::regular(14, kInk), {0, -30});
        return;
    }
    Common::soundData(Sound::Select);
    setFloor(enemyno);
    strip->refresh();
}

void RaidLayer::setFloor(int enemyno) {
    std::optional<Soldier> row;
    {
        const Deed deed;
        // The save comes first: the soldier carries the raid's marker before it appears on the
        // field, so a raid killed right after this still has it on record.
        row = DB::startBrainwashList(enemyno, army.marker);
    }
    // A failed save or no row for this kind leaves the field as it was.
    if (!saved() || !row) return;
    Enemy* soldier = addHero(1, row->listno, enemyno);
    if (!soldier) {
        {
            const Deed deed;
            // No soldier could be placed, so the marker just given is taken back. This needs a
            // deed of its own, the first having already ended.
            returnToReserve(row->listno, 0);
        }
        saved();
        return;
    }
    // The boosts apply to this soldier on the field: with 40 hit points it starts at 80, and
    // attack and guard grow by the raid's factor.
    soldier->hp = soldier->maxHp = 2 * soldier->hp;
    soldier->attack = boosted(soldier->attack, army.fervour);
    soldier->guard = boosted(soldier->guard, army.fervour);
    soldier->enemyHpColor(Enemy::kFriendlyBar);
    soldier->setZ(920);
    walkIn(*soldier);
    showHeadCount(*soldier);
}

void RaidLayer::showHeadCount(Enemy& soldier) const {
    const Size size = soldier.contentSize();
    auto& bubble = soldier.add(Sprite::create("fukidashi2.png"), {.at = {size.width / 2, size.height - 5}});
    ui::addCaption(bubble, std::to_string(enemies.size()), ui::bold(12, kAlertRed), {0, 2});
    ui::showAfter(bubble, 2, {act::moveBy(0.8f, {0, 10}), act::removeSelf()});
}

ui::Popup RaidLayer::dialog(const std::string& title, Frame frame, float titleY) {
    // All these dialogs share one tag, which is how pushCancelBtn and startFight can remove
    // whichever is open.
    const Placement placement{.z = 100, .tag = kConfirmTag};
    const auto popup =
        frame == Frame::B ? framedOverBars(*this, placement) : ui::Popup::framed(frame, *this, placement);
    popup.text(title, ui::bold(20, kAlertRed), {0, titleY});
    return popup;
}

ui::Popup RaidLayer::framedOverBars(Node& screen, const Placement& placement) {
    // A frame B is taller than the room between the bars of a short screen, and lies over them: the shade
    // shows that they are out of play.
    return ui::Popup::framed(
        Frame::B, ui::backdrop(screen, placement, ui::isTall() ? ui::Shade::Clear : ui::Shade::Dark));
}

void RaidLayer::pushTabBtn() {
    if (!deployOpen) return;
    Common::soundData(Sound::Select);
    // Three cases, read from the save: someone is deployed, so ask to start; nobody is deployed or
    // in reserve, so leave through pushCancelBackBtn; or there are reserves, so remind the player
    // to send them.
    if (!DB::getBrainwashList(SoldierGroup::Deployed).empty()) {
        confirmStart();
    } else if (DB::getBrainwashList(SoldierGroup::Reserve).empty()) {
        const auto popup = dialog("沒有洗腦士兵");
        popup.text("沒有士兵無法進攻\n快用陷阱捕獲洗腦者吧", ui::regular(16, kInk), {0, 10});
        popup.ok({0, -60}, [this] { pushCancelBackBtn(); });
    } else {
        const auto popup = dialog("沒有派送士兵");
        popup.text("派送士兵時\n請點擊士兵圖像", ui::regular(16, kInk), {0, 10});
        popup.ok({0, -60}, [this] { pushCancelBtn(); });
    }
}

void RaidLayer::pushCancelBtn() {
    Common::soundData(Sound::Back);
    removeChildByTag(kConfirmTag);
}

void RaidLayer::startFight(float minutes, float timerWidth) {
    Common::soundData(Sound::Select);
    removeChildByTag(kConfirmTag);
    {
        const Deed deed;
        payForStart();
        // Stores the moment at which the fight ends, not its length; isTimeUp and the display both
        // compare it with the present. The cost shares the deed, so the player cannot pay without
        // the clock being set.
        pref::battletime.set(Common::nowDateStr(0, 0, minutes));
    }
    if (!saved()) return;
    // From here on pushEnemyIcon and pushTabBtn do nothing, even while the strip is still sliding.
    deployOpen = false;
    // The strip goes down under the menu bar, and its thumbnails out of play.
    strip->setTouchEnabled(false);
    strip->runAction(act::moveBy(0.5f, {0, -80}));

    // The clock takes the place of the caption on the soldiers' tab.
    const Size size{timerWidth, 20};
    const Point centre{60, strip->contentSize().height + 22};
    auto& box =
        strip->add(ColorLayer::create(kWhite, 255, size), {.at = centre - size.centre(), .tag = kTimerTag});
    timeLeft = &ui::addCaption(box, "", ui::bold(16, kAlertRed).boxed({100, 18}));
    timeLeft->setTag(kTimeLeftTag);
    // Fills the label at once instead of leaving it blank until the first tick. The label has to
    // exist by then.
    showTimeLeft();

    schedule(&RaidLayer::monsUpdate, kTickSeconds);
    schedule(&RaidLayer::enemyUpdate, kTickSeconds);
    if (king) schedule(&RaidLayer::kingUpdate, kTickSeconds);
    schedule(&RaidLayer::timerUpdate, kTickSeconds);
    scheduleUpdate();
}

void RaidLayer::stopFight() {
    unschedule(&RaidLayer::monsUpdate);
    unschedule(&RaidLayer::enemyUpdate);
    unschedule(&RaidLayer::kingUpdate);
    unschedule(&RaidLayer::timerUpdate);
    unscheduleUpdate();
}

bool RaidLayer::isTimeUp() {
    return Common::pastTimeCheck(pref::battletime.get()) > 0;
}

int RaidLayer::showTimeLeft() {
    // The check counts up past the end, so before it the value is negative and its opposite is the
    // time left. The cap of 1e9 keeps the conversion to int in range. For example, 125 seconds
    // show as 02:05.
    const auto seconds = static_cast<int>(std::min(-Common::pastTimeCheck(pref::battletime.get()), 1e9));
    timeLeft->setText(fmt::sprintf("還有%02d:%02d", seconds / 60 % 60, seconds % 60));
    return seconds;
}

void RaidLayer::timerUpdate() {
    if (isTimeUp()) {
        checkEnd();
    } else {
        // The subclass gets the same whole seconds that the player has just been shown.
        timePasses(showTimeLeft());
    }
}

void RaidLayer::update(float) {
    checkEnd();
    // checkEnd may have stopped the fight a moment ago; the searches must not run on a field that
    // is already settled.
    if (!isUpdateScheduled()) return;
    monsSearchEnemy();
    trapSearchEnemy();
    if (king) kingSearchEnemy();
}

void RaidLayer::withdrawSoldiers() {
    // Number and hit points are copied out before clearHeroes takes the soldiers away. Nothing is
    // written yet: the list waits for sendSoldiersHome or onExit.
    for (const auto& soldier : enemies) withdrawn.push_back({soldier->listNo, soldier->hp});
    clearHeroes();
}

void RaidLayer::sendSoldiersHome() {
    withdrawSoldiers();
    for (const auto& [listNo, hp] : withdrawn) returnToReserve(listNo, hp);
    // Emptied so that onExit does not write the same soldiers a second time.
    withdrawn.clear();
}

bool RaidLayer::saved() {
    // Call this right after a deed closes, since lastLanded speaks of the latest one. The flag is
    // never lowered again: a later deed that succeeds does not make up for one that failed.
    if (!Deed::lastLanded()) unsaved = true;
    return !unsaved;
}

void RaidLayer::heroFell(const Enemy&, HeroFall) {
    // The fallen keep the raid's marker, and are struck off with its result: a raid killed before it ends
    // loses none of them.
}

void RaidLayer::heroLeft(const Enemy& soldier) {
    {
        const Deed deed;
        // Goes home at once with the hit points it has left, without waiting for the result, and
        // so is not struck off with the raid's marker.
        returnToReserve(soldier.listNo, soldier.hp);
    }
    saved();
}

void RaidLayer::onExit() {
    // The raid was not saved as it went: all its soldiers come home, as a start brings home those of a raid
    // that was killed.
    if (unsaved) return raid::callOff();
    const Deed deed;
    // The withdrawn are sent home first, and whoever still carries the marker is then struck off,
    // including soldiers on the field when the player leaves early. After a raid that booked its
    // result, the list is already empty.
    for (const auto& [listNo, hp] : withdrawn) returnToReserve(listNo, hp);
    DB::delBrainwashListALL(army.marker);
}

}  // namespace vexhold
