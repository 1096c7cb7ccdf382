// The king's moods, his death and revival, and the ticker of the timed effects.

#include <fmt/printf.h>

#include "castle/MainGameLayer.h"
#include "castle/TimedEffects.h"
#include "castle/combat/Effects.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/GuardedWrite.h"
#include "core/StatusSprite.h"
#include "core/ui/Ui.h"
#include "engine/system/Audio.h"

namespace vexhold {

using namespace engine;

void MainGameLayer::kingUpdate() {
    if (pref::isSound.get() && tempoBgm != king->panic) {
        tempoBgm = king->panic;
        audio::playMusic(tempoBgm ? "1180_tempo.mp3" : "1180.mp3");
    }
    CombatLayer::kingUpdate();
}

void MainGameLayer::kingtweet() {
    if (king->panic) {
        kingSays(kingLinesPanic, TweetType::Panic);
    } else if (king->dead) {
        kingSays(kingLinesDead, TweetType::Dead);
    } else {
        kingSays(kingLinesNormal, TweetType::Normal);
    }
}

void MainGameLayer::kingReached() {
    kingIsFalling = true;
    stopFightTimers();
}

void MainGameLayer::kingDead() {
    if (unsaved) return;
    kingIsFalling = false;
    hushKing();
    king->kingDead();
    Common::soundBGMpause();
    Common::soundData(Sound::KingDead);

    const int minutes = pref::flagitious.get();
    {
        // His time of death, the invaders swept away and the line in the history land together: a king
        // dead with the heroes still stored, or missing from the history, would be half a death.
        const GuardedWrite guard(Guard::Param);
        timed::endBlessings();
        pref::deadtime.set(Common::nowDateStr(0, 0, static_cast<float>(minutes)));
        pref::losecnt.add(1);
        DB::delEnemyAllData();
        DB::regActionHistory(HistoryType::KingDeath, pref::losecnt.get(), Common::nowDateStr());
    }
    InfotelopLayer();
    clearHeroes();
    showDeath(minutes);
    notifications::post(kMyStatus);
}

void MainGameLayer::showDeath(int minutes) {
    removeChildByTag(CastleTag::KingDeath);
    // Heroes finish their steps under a level or costume popup, so this one may come up beneath it.
    const bool beneath = child(CastleTag::LevelUp) || child(CastleTag::Advisor);
    const int priority = beneath ? kModalPriority : kPopupMenuPriority;
    Layer& backdrop = addCover(100, CastleTag::KingDeath);
    backdrop.setTouchPriority(priority);
    const auto popup = ui::Popup::tutorial(backdrop);
    const bool first = !pref::tutorialdead.get();
    popup.picture("ribbon1.png", {0, 90});
    popup.text("啊拉，啊拉，魔王死亡…", ui::regular(14, kInk), {0, 50});
    popup.text(fmt::sprintf(first ? "假死狀態中 %d分鐘以後復活！" : "假死狀態中 %d鐘以後復活！", minutes),
               ui::regular(16, kAlertRed), {0, 20});
    popup.text(first ? "※魔王假死狀態中時，敵人進攻停止" : "是否去商店\n購買復活道具？",
               ui::regular(14, kDimGrey), {0, -20});
    if (first) {
        popup.button(
            ui::kOk, {0, -60}, [this] { pushcloseBtn(); }, priority);
    } else {
        popup.yesNo({0, -60}, pushMoveShopBtn, [this] { pushcloseBtn(); }).setTouchPriority(priority);
    }
}

void MainGameLayer::kingRestart() {
    removeChildByTag(CastleTag::KingDeath);
    if (!unsaved) {
        const Deed deed;
        pref::battleresult.set(0);
    }
    Common::soundData(Sound::Revival);
    if (pref::isSound.get()) Common::soundBGMresume();
    king->dead = king->panic = false;
    king->kingMove(1);
    // Under the quit dialog the fight starts when the dialog is cancelled.
    if (!child(CastleTag::Quit)) resumeBattle();
}

void MainGameLayer::InfotelopLayer() {
    const std::string text = timed::tickerText(timed::Wording::Opening);
    if (!text.empty()) {
        const bool mourning = timed::isActive(pref::deadtime) && !timed::isActive(pref::snsfire1time) &&
                              !timed::isActive(pref::snsfire2time);
        effects::showTicker(*this, text, mourning ? kRed : kInk, mourning ? 150 : 200);
    }
    // Only the ticker revives the king, so it must run even if his time ran out just now.
    if (!text.empty() || king->dead) schedule(&MainGameLayer::telopUpdate, 1);
}

void MainGameLayer::telopUpdate() {
    const std::string text = timed::tickerText(timed::Wording::Refresh);
    if (text.empty()) {
        removeChildByTag(effects::kTickerTag);
        unschedule(&MainGameLayer::telopUpdate);
        if (king->dead && !kingIsFalling) kingRestart();
    } else if (const Node* ticker = child(effects::kTickerTag)) {
        ticker->child<Label>(effects::kTickerTextTag)->setText(text);
    }
}

void MainGameLayer::getTweetView(ShareOffer::Kind kind) {
    add(make<ShareOffer>(kind, [this] { InfotelopLayer(); }), {.z = 50, .tag = CastleTag::ShareOffer});
}

}  // namespace vexhold
