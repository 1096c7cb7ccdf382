// What happened since the player last saw the castle: an attack on it, raids, or time away.

#include <fmt/printf.h>

#include "castle/MainGameLayer.h"
#include "castle/OfflineBattle.h"
#include "castle/Reserve.h"
#include "castle/Standing.h"
#include "castle/Waves.h"
#include "core/DB.h"
#include "core/GrowthBeatManager.h"
#include "core/GuardedWrite.h"
#include "core/Login.h"
#include "core/StatusSprite.h"
#include "core/ThumEnemy.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr double kSecondsAnHour = 3600;
/// However long the player was away, only this much of it is fought.
constexpr float kSimulatedSeconds = 600;
constexpr ui::Face kRevenge{"button11_1.png", "button11_2.png", ui::Pressed::Shifted};
const Placement kPopupPlace{.z = 50, .tag = CastleTag::Settlement};

// Counts a login made less than 24 hours after the stored login time, and so must run before pay()
// renews that time.
void countLogin() {
    constexpr int kReportedCount = 5;
    if (Common::pastTimeCheck(pref::login_time.get()) >= 24 * kSecondsAnHour) return;
    const int before = pref::logincnt.get();
    pref::logincnt.add(1);
    // The report goes out as the count moves from 4 to 5. A player whose count was already above 5
    // with nothing marked as sent is reported too.
    if (before == kReportedCount - 1 || (pref::logincntsend.get() == 0 && before > kReportedCount)) {
        GrowthBeatManager::sendLoginCnt(kReportedCount);
        pref::logincntsend.set(1);
    }
}

/// Ends every settlement.
void pay(int exp, int gold) {
    // The amounts may be negative after a lost defence. The login time is renewed here, so
    // whatever depends on the time away has to be worked out before this call.
    const GuardedWrite guard(Guard::UserInfo);
    countLogin();
    pref::exp.add(exp);
    pref::point.add(gold);
    pref::login_time.set(Common::nowDateStr());
    notifications::post(kMyStatus);
}

// Measured against the standing at the time of the call, so callers work it out before pay() adds
// the experience.
int expGain(int earned) {
    return Standing::current().settledGain(earned);
}

// A hero counts as known once the gallery has an entry for him.
bool isKnownHero(int enemyno) {
    return !DB::getMyZukanCheck(ZukanType::Enemy, enemyno).empty();
}

/// The server only says how many attackers were caught, not who they were.
void enlistCaptives(int count) {
    const auto candidates = DB::getenemyFlagitious(
        pref::flagitious.get(), pref::isMode.get() != 0 ? HeroFilter::RegularOrSpecial : HeroFilter::Regular);
    // The same kind may be picked more than once. A pick that the player doesn't know still uses
    // up its turn: with a count of 3 and one unknown pick, two are enlisted.
    for (; count > 0 && !candidates.empty(); --count) {
        const EnemyKind& kind = *waves::pick(candidates);
        if (isKnownHero(kind.enemyno)) reserve::enlist(kind.enemyno, kind.hp);
    }
}

// Gathers the units on the floors into a battle that runs on copies; store() writes the outcome
// back. Floor 1 is read even if maxfloor is 0, and rows whose kind isn't found are left out.
OfflineBattle storedCastle() {
    OfflineBattle battle;
    for (int floorNo = 1; floorNo <= std::max(1, pref::maxfloor.get()); ++floorNo) {
        for (const OwnedMonster& row : DB::getMonsListData(MonsStatus::NotDead, floorNo)) {
            if (const auto kind = DB::findMonster(row.monsterno)) battle.monsters.push_back({row, *kind});
        }
        for (const OwnedTrap& row : DB::getTrapListData(floorNo)) {
            if (const auto kind = DB::findTrap(row.trapno)) battle.traps.push_back(*kind);
        }
    }
    battle.candidates = DB::getenemyFlagitious(pref::flagitious.get(), HeroFilter::Regular);
    battle.isKnown = isKnownHero;
    return battle;
}

void store(const OfflineBattle& battle, double secondsAway) {
    for (const auto& [row, kind] : battle.monsters) {
        // A height of 0 means no place: restoreMonster then picks a new position when the floor is
        // built.
        DB::setMonsStatus(row.no, row.floorno, MonsStatus::Normal, row.hp, 0, 0, "");
    }
    // The fallen have been resting since the player left.
    for (const auto& [row, kind] : battle.fallen) {
        // The rest lasts as many hours as the rarity. A monster of rarity 3 after two hours away
        // has 10800 - 7200 = 3600 seconds left, while one of rarity 2 has 0 left and is ready at
        // once.
        if (const double restLeft = kind.rare * kSecondsAnHour - secondsAway; restLeft > 0) {
            reserve::putToRest(row.no, Common::nowDateStr(0, 0, 0, static_cast<float>(restLeft)));
        } else {
            reserve::putReady(row.no);
        }
    }
    for (const EnemyKind& hero : battle.captured) reserve::enlist(hero.enemyno, hero.hp);
}

// The gold goes one pitch below the experience, so a caller that adds rows starts at y - 2 *
// pitch.
void addGains(const ui::Popup& popup, float fontSize, float y, float pitch, int exp, int gold) {
    popup.resultRow("獲得惡名值", fmt::sprintf("%dex", exp), y, fontSize);
    popup.resultRow("獲得的金幣", fmt::sprintf("%dG", gold), y - pitch, fontSize);
}

ui::Popup resultPopup(Node& parent, const Placement& placement, const ui::Buttons& buttons) {
    const auto popup = ui::Popup::framed(Frame::B, parent, placement);
    popup.picture("ribbon3.png", {0, 150});
    popup.row(buttons, {.at = {0, -120}, .padding = 10});
    return popup;
}

void addOfflineResults(const ui::Popup& popup, const OfflineBattle& battle, int exp, int gold) {
    // More than ten captives need a second row of thumbnails. The text then starts higher and sits
    // closer, ending at 100 - 3 * 36 = -8 instead of 80 - 3 * 40 = -40, which clears the upper row
    // at -50.
    const bool twoRows = battle.captured.size() > 10;
    const float top = twoRows ? 100 : 80;
    const float pitch = twoRows ? 36 : 40;
    addGains(popup, 18, top, pitch, exp, gold);
    popup.resultRow("打敗人數", fmt::sprintf("%d人", battle.beaten), top - 2 * pitch, 18);
    popup.resultRow("捕獲人數", fmt::sprintf("%d人", battle.captured.size()), top - 3 * pitch, 18);
    for (int i = 0; const EnemyKind& hero : battle.captured) {
        if (const auto thumbnail = ThumEnemy::create(hero.enemyno)) {
            // Ten to a row, 20 apart: the captive with index 12 stands at x = -84 + 40 = -44 in
            // the lower row.
            popup.add(thumbnail, {-84 + 20 * (i % 10), twoRows && i < 10 ? -50 : -80}).setScale(0.4f);
        }
        // Counts even without a thumbnail, so a missing picture leaves a gap and the others keep
        // their places.
        ++i;
    }
}

}  // namespace

// Settles one thing per visit: first an attack on the castle, then the stock from raids, then the
// time away. After a defence has been shown, stocked gains stay stored for a later visit.
void MainGameLayer::settle() {
    // These two lessons come first; what is owed waits for the next visit.
    if ((pref::isMode.get() != 0 && !pref::tutorialmote.get()) || hammerLessonIsDue()) return;
    // Spans the whole settlement, so the payment and the clearing of what was owed are written
    // under the same guard.
    const GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo, Guard::Param});
    if (pref::battlelistno.get() != 0 && DefBattleCount()) return;
    if (pref::stockpoint.get() != 0 || pref::stockexp.get() != 0) {
        HuntBattleCount();
    } else {
        LoginBattleCount();
    }
}

// Closing goes through the level check, which removes the popup and may find that the experience
// just paid has earned a level.
Ref<MenuItem> MainGameLayer::settlementCloseButton() {
    return ui::button(ui::kClose.shifted(), [this] { kingFlagitiousCheck(); });
}

// Returns false if there was nothing to show, and settle() then goes on to the other cases.
bool MainGameLayer::DefBattleCount() {
    const auto battle = DB::getBattleRecode(pref::battlelistno.get());
    // Cleared before the record is examined, so one that is missing or empty isn't looked up again
    // next time.
    pref::battlelistno.set(0);
    if (!battle || (battle->point == 0 && battle->exp == 0)) return false;

    const int exp = battle->exp < 0 ? Standing::current().cappedLoss(battle->exp) : expGain(battle->exp);
    // A loss can't exceed what the player owns: a record of -500 against 300 in hand gives
    // max(-500, -300) = -300.
    const int gold =
        battle->point < 0 ? std::max(battle->point, -pref::point.get()) : combat::cappedGain(battle->point);
    pay(exp, gold);
    enlistCaptives(battle->battle_enemynum);
    showDefence(*battle, exp, gold);
    return true;
}

void MainGameLayer::showDefence(const AwayBattle& battle, int exp, int gold) {
    const bool lost = battle.isDead != 0;
    ui::Buttons buttons;
    // Revenge is offered after a defeat. The record number is copied into the callback, because
    // the record itself is gone by the time the button is pressed.
    if (lost) buttons.push_back(ui::button(kRevenge, [this, recordNo = battle.no] { RevengeBtn(recordNo); }));
    buttons.push_back(settlementCloseButton());
    const auto popup = resultPopup(ui::backdrop(*this, kPopupPlace), {}, buttons);

    Label& attacker =
        popup.text(fmt::sprintf("被魔王%s", battle.battle_uname), ui::bold(16, kBlack), {0, 120});
    const std::string flag = fmt::sprintf("flag2_%d.png", battle.battle_worldno);
    // The flag is shown for an attacker from another world, and left out if there is no picture
    // for that world.
    if (battle.battle_worldno != Common::getWorldno() && pictures::exists(flag)) {
        attacker.add(Sprite::create(flag), {.at = {-30, attacker.contentSize().height / 2}});
    }
    popup.text("攻擊", ui::regular(14, kInk), {0, 100});
    popup.text(lost ? "慘敗…" : "守衛大勝利！！", ui::bold(16, lost ? kNoteBlue : kAlertRed), {0, 80});
    popup.picture(lost ? "king01_5.png" : "king01_3.png", {0, -10}).setAnchor(anchor::bottom);
    popup.resultRow("捕獲人數", fmt::sprintf("%d人", battle.battle_enemynum), -30, 16);
    addGains(popup, 16, -54, 24, exp, gold);
}

void MainGameLayer::RevengeBtn(int recordNo) {
    Common::soundData(Sound::Select);
    removeChildByTag(CastleTag::Settlement);
    nav::toRevenge(recordNo);
}

void MainGameLayer::HuntBattleCount() {
    const bool hunted = pref::isHunt.get();
    const bool battled = pref::isBattle.get();
    if (!hunted && !battled) return;

    const int exp = expGain(pref::stockexp.get());
    const int gold = combat::cappedGain(pref::stockpoint.get());
    // This block only logs. Its condition keeps now.level + 2 from passing the top level: with a
    // top of 100, level 98 is already excluded if the limit is level < 99 and the next, 99, would
    // ask for 101.
    if (const Standing now = Standing::current();
        pref::stockexp.get() > 0 && now.level < now.topLevel() - 1) {
        fmt::printf("upexp = %d  checkexp = %d stockexp = %d\n", now.threshold(now.level + 2).value_or(0),
                    now.progress, exp);
    }
    pay(exp, gold);
    // Emptied after the gains were computed from it and paid, so that the next visit doesn't pay
    // them again.
    for (const pref::Int stock : {pref::stockpoint, pref::stockexp}) stock.set(0);
    for (const pref::Bool source : {pref::isHunt, pref::isBattle}) source.set(false);

    const auto popup = resultPopup(ui::backdrop(*this, kPopupPlace), {}, {settlementCloseButton()});
    // With both headings they stand at 80 and 40; a single one takes the middle, 60.
    if (hunted) popup.text("獵場戰績", ui::bold(18, kAlertRed), {0, battled ? 80 : 60});
    if (battled) popup.text("挑戰對手戰績", ui::bold(18, kAlertRed), {0, hunted ? 40 : 60});
    addGains(popup, 18, -30, 30, exp, gold);
}

// A visit within the hour earns nothing but still goes through pay(), which counts the login and
// restarts the time away.
void MainGameLayer::LoginBattleCount() {
    if (!loginIsOlderThan(kSecondsAnHour)) {
        pay(0, 0);
        return;
    }
    OfflineBattle battle = storedCastle();
    // The number of rounds is the simulated time divided by the interval between arrivals,
    // fraction dropped: an interval of 7 seconds would give 85.
    battle.fight(static_cast<int>(kSimulatedSeconds / getAdventTime()));
    // Must come before pay(), which sets the login time to now and would leave the fallen with no
    // rest behind them.
    store(battle, Common::pastTimeCheck(pref::login_time.get()));

    const int exp = expGain(battle.exp);
    const int gold = combat::cappedGain(battle.gold);
    pay(exp, gold);
    pref::delcnt.add(battle.beaten);
    // The outcome is already stored and paid; without gold there is just no popup.
    if (gold == 0) return;
    // A short screen has less room between the bars than the frame needs, so the bars are shaded, as under
    // the other results, rather than left to be pressed through the frame's edges.
    const bool tall = ui::isTall();
    // Whichever node is outermost, popup or backdrop, carries the Settlement tag, so removing that
    // tag clears the whole display.
    Node& parent = tall ? static_cast<Node&>(*this) : ui::backdrop(*this, kPopupPlace);
    addOfflineResults(resultPopup(parent, tall ? kPopupPlace : Placement{}, {settlementCloseButton()}),
                      battle, exp, gold);
}

}  // namespace vexhold
