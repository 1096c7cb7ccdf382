// A battle's result popup, and the video of it that the host can record.

#include <fmt/printf.h>

#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Hammer.h"
#include "core/InterfaceJNI.h"
#include "core/ui/Ui.h"
#include "raids/BattleLayer.h"

namespace vexhold {

using namespace engine;

namespace {

enum Tag { kRecordItemTag = 200, kRecordTag = 210, kRecordDialogTag = 220 };

}  // namespace

Point BattleLayer::recordButtonPlace() const {
    // Lowered on a short screen, where the status bar would cover it.
    return ui::fromCentre(-120, 180 - plan.shift());
}

// Settles the battle in the save first and shows it afterwards. The draws come before the write,
// so that it stores exactly what the popup then presents. If saving fails, no popup appears;
// `step` still names this method, so a retry runs it from the top with new draws.
void BattleLayer::BattleFinView() {
    // Drawn in a lost battle too, which wins none.
    const auto drawn = raid::drawHammer(pref::flagitious.get(), opponent.flagitious);
    const int hammer = isWon() ? drawn.value_or(0) : 0;
    const auto deserter = drawDefector();
    {
        // The survivors, the record, the fallen, the gains, the hammer and the defector, as one deed.
        GuardedWrite guard(Guard::BattleInfo);
        // Survivors go home before the army's marker is cleared from the list, because what is
        // still marked by then is the fallen, and they are deleted. In the other order the
        // survivors would be lost with them.
        sendSoldiersHome();
        pref::aggression_time.set(reportedAt);
        storeRecord();
        DB::delBrainwashListALL(army.marker);
        pref::stockexp.add(record.getexp);
        pref::stockpoint.add(record.getpoint);
        pref::isBattle.set(true);
        // The two counters are named from the defenders' side.
        (isWon() ? pref::battlelosecnt : pref::battlewincnt).add(1);
        if (hammer != 0) DB::regHammerData(hammer);
        if (deserter) {
            const MonsterKind& kind = deserter->kind;
            DB::regMonsStatus(kind.monsterno, kind.hp, deserter->personality, kind.attribute, kind.rare);
            DB::setZukanList(kind.monsterno, ZukanType::Monster);
        }
    }
    if (!saved()) return;
    // Kept only after a successful save, so that pushBattleFinBtn never leads to a defector who
    // was not stored.
    defector = deserter;

    // Its buttons would go on working, unseen, behind the result.
    removeChildByTag(kRecordDialogTag);
    const auto popup = ui::Popup::plain(Frame::B, ui::backdrop(*this, {.z = 100, .tag = kResultTag}));
    popup.picture("ribbon3.png", {0, 150});
    if (hammer != 0) showHammer(popup, hammer);

    // Everything below the title stands higher than it might, so that OK fits inside the frame under the row
    // of share buttons, and clear of the menu bar on a short screen.
    King& rival = popup.add(makeKing(opponent.kingno), {0, 24});
    rival.setAnchor(anchor::bottom);
    if (isWon()) {
        rival.kingDead();
        popup.text(fmt::sprintf("擊敗%s魔王！", opponent.uname), ui::bold(16, kAlertRed), {0, 120});
    } else {
        rival.kingMove(3);
        popup.text(fmt::sprintf("被%s魔王反攻…", opponent.uname), ui::bold(16, kNoteBlue), {0, 120});
    }
    popup.resultRow("獲得惡名值", fmt::sprintf("%dex", record.getexp), 8, 16);
    popup.resultRow("獲得金幣", fmt::sprintf("%dG", record.getpoint), -12, 16);
    popup.resultRow("被打敗的人數", fmt::sprintf("%d人", defeated), -32, 16);
    popup.resultRow("捕獲的人數", fmt::sprintf("%d人", record.battle_enemynum), -52, 16);
    addResultButtons(popup);
    // The recording runs on for two seconds, the length of the hammer's animation, so that the
    // video takes in the result.
    scheduleOnce(&BattleLayer::battleRecStopUpdate, 2);
}

// A defector needs another world, a drawn rank, a win and a monster of that rank in the opponent's
// world. Failing any of these gives nothing, and the result leads back to the attack menu.
std::optional<BattleLayer::Defector> BattleLayer::drawDefector() const {
    if (isOwnWorld()) return std::nullopt;
    // Drawn in a lost battle too, which wins none.
    const auto rank = raid::drawRecruitRank();
    if (!rank || !isWon()) return std::nullopt;
    const auto kind = DB::getRecruitWorldMons(opponent.worldno, *rank);
    if (!kind) return std::nullopt;
    return Defector{*kind, getPersonalType()};
}

void BattleLayer::storeRecord() {
    record.no = DB::regAggressionRecode(record);
    // The record is read back to get the date it was stored under, so that the history entry
    // carries the same one. If it cannot be read, the history gets no entry.
    if (const auto stored = DB::getAggressionRecode(record.no)) {
        DB::regActionHistory(HistoryType::Attack, stored->no, stored->date);
    }
}

void BattleLayer::showHammer(const ui::Popup& popup, int itemno) const {
    const auto hammer = Hammer::create(itemno);
    // This concerns the picture alone: the hammer is in the save by now, and a number without a
    // picture simply shows nothing.
    if (!hammer) return;
    popup.add(hammer, {0, 44}).setScale(0.4f);
    hammer->runAction(act::spawn({act::scaleTo(2, 1), act::rotateBy(2, 5 * 360), act::moveBy(2, {60, 0})}));
}

void BattleLayer::addResultButtons(const ui::Popup& popup) {
    // The video button exists only if a recording was begun. After a win it joins the share
    // buttons; after a defeat, which offers no sharing, it stands alone in their place.
    const auto video =
        recording == Recording::None ? nullptr : ui::button(ui::kVideoIcon, [this] { battleMovieUp(); });
    if (isWon()) {
        ui::addShareRow(
            popup, {0, -84}, [this](ui::ShareApp app) { pushSNSBtn(app); }, video);
    } else if (video) {
        popup.row({video}, {.at = {0, -84}, .priority = kPopupExtraPriority});
    }
    popup.ok({0, -124}, [this] { pushBattleFinBtn(); });
}

void BattleLayer::pushBattleFinBtn() {
    removeChildByTag(kResultTag);
    Common::soundData(Sound::Select);
    // The recruit screen gets the personality that was drawn and stored, so it shows the same
    // monster that the save holds.
    if (defector) {
        nav::toWorldRecruit(defector->kind.monsterno, defector->personality);
    } else {
        nav::toAttackMenu();
    }
}

void BattleLayer::pushSNSBtn(ui::ShareApp app) const {
    ui::shareScreen(app, "\n魔王" + opponent.uname + "被打得落花流水!", "battlewin_screenshot.png");
}

// The two tags serve different nodes: kRecordTag finds what was added to this layer, for removal,
// and kRecordItemTag marks the button itself.
void BattleLayer::addRecordButton() {
    ui::addButton(*this, ui::Face{"button_rec1.png"}.shifted(), [this] { battleRecStartView(); },
                  {.at = recordButtonPlace(), .tag = kRecordTag})
        .setTag(kRecordItemTag);
}

void BattleLayer::battleRecStartView() {
    auto& backdrop = ui::backdrop(*this, {.z = 50, .tag = kRecordDialogTag});
    backdrop.chgLayerColor(kInk, 200);
    const auto popup = ui::Popup::plain(Frame::A, backdrop);
    popup.picture("button_rec1.png", {0, 50});
    popup.text("錄製挑戰對手\n動畫嗎？", ui::bold(16, kInk).boxed({200, 100}), {0, 0});
    popup.row({ui::button(ui::kYes, [this] { battleRecStart(); }),
               ui::button(ui::kNo, [this] { battleRecCloseBtn(); })},
              {.at = {0, -50}, .padding = 40});
}

void BattleLayer::battleRecCloseBtn() {
    Common::soundData(Sound::Back);
    removeChildByTag(kRecordDialogTag);
}

void BattleLayer::battleRecStart() {
    Common::soundData(Sound::Select);
    removeChildByTag(kRecordDialogTag);
    removeChildByTag(kRecordTag);
    // The sign that replaces the button takes over its tag, so battleRecStop can remove it by the
    // same number. It is a plain picture, which leaves nothing to tap for a second recording.
    add(Sprite::create("button_rec2.png"), {.at = recordButtonPlace(), .tag = kRecordTag});
    InterfaceJNI::initKamcord();
    InterfaceJNI::recStartKamcord();
    recording = Recording::Running;
}

void BattleLayer::battleRecStopUpdate() {
    // This is scheduled after every result, recorded or not, so it must pass over a battle without
    // a running recording.
    if (recording != Recording::Running) return;
    battleRecStop(isWon() ? "擊敗" + opponent.uname + "魔王!" : "被" + opponent.uname + "魔王反攻・・・");
}

void BattleLayer::battleRecStop(const std::string& title) {
    removeChildByTag(kRecordTag);
    InterfaceJNI::recStopKamcord(title);
    // This state lets battleMovieUp open the video and keeps onExit from stopping the recording a
    // second time.
    recording = Recording::Stopped;
}

void BattleLayer::battleMovieUp() const {
    // The result's video button is there before the recording ends, and a tap in those two seconds
    // does nothing.
    if (recording == Recording::Stopped) InterfaceJNI::showViewKamcord();
}

}  // namespace vexhold
