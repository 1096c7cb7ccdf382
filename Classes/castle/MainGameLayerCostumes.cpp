// New costumes, at every tenth level and for feats, and the advisor's offer to join the monsters.

#include <algorithm>

#include "castle/MainGameLayer.h"
#include "castle/Standing.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "core/ui/Cues.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kFirstCostume = 1;
constexpr int kCharmCostume = 20;
constexpr int kAdvisorMonster = 99;
constexpr int kAdvisorZ = 10000;

// A costume won by a feat. It is due when `count` reaches `needed`, and `won` keeps it from being
// given again. `count` is a function so that the number is read at each check, while the table
// itself stays constant.
struct RareCostume {
    int costume;
    pref::Bool won;
    int (*count)();
    int needed;
    const char* words;
};

// The order decides when several are due at once: the first one not yet won is given.
constexpr RareCostume kRareCostumes[] = {
    {13, pref::king13, [] { return pref::losecnt.get(); }, 30,
     "呃！魔王殿下…\n您這死亡頻率也太過頻繁？\n爺爺心痛啊"},
    {17, pref::king17, [] { return pref::king17check.get(); }, 30,
     "魔王殿下！這身新衣裝\n真是太漂亮啦！\n能告訴我這是什麼材質的嗎？"},
    {18, pref::king18, [] { return pref::king18check.get(); }, 50,
     "今晚的主角是魔王殿下！\n來，讓我們用可樂乾杯\n祝您魅力無限～"},
    {22, pref::king22, [] { return DB::getAggressionRecodeCnt(false); }, 100,
     "挑戰對手不放棄\n戰鬥男的肌肉身材\n要好好的打磨一番哦！"},
};

// The result of the search is used unchecked, so `costume` must be one of the table's.
const RareCostume& rareCostume(int costume) {
    return *std::ranges::find(kRareCostumes, costume, &RareCostume::costume);
}

// Outside mode 0 level 10 gives the charm costume and every other level the first one. In mode 0
// it is the regular king listed for exactly this level, and an entry without a name is passed
// over. With no match the first costume is the answer.
int costumeOfLevel(int level) {
    if (pref::isMode.get() != 0) return level == 10 ? kCharmCostume : kFirstCostume;
    for (const KingKind& kind : DB::kingKinds(KingFilter::Regular)) {
        if (kind.flagitious == level && !kind.name.empty()) return kind.kingno;
    }
    return kFirstCostume;
}

}  // namespace

void MainGameLayer::checkRareRewards() {
    // At most one reward per check, the advisor's offer before any costume, since they all share
    // one popup tag. What else is due waits for a later check.
    if (advisorTakesPity()) {
        jiGetView(AdvisorOffer::Pitying);
        return;
    }
    for (const RareCostume& rare : kRareCostumes) {
        if (rare.won.get() || rare.count() < rare.needed) continue;
        kingRareImgChange(rare.costume);
        return;
    }
}

// Starts the change and returns a popup with only the advisor in it. The caller adds the words and
// an OK that must lead to `wear`, which takes down both the popup and the preview.
ui::Popup MainGameLayer::beginCostumeChange(int costume) {
    floors.showTopFloor();

    // The old look and the new one flicker in turn, like a transformation.
    const Ref<King> preview = makeKing(costume);
    floors.node(floors.maxFloor())
        ->add(preview, {.at = plan.stairs(), .anchor = anchor::bottom, .tag = CastleTag::CostumePreview});
    ui::showAfter(*preview, 3, {act::blink(2, 2), act::blink(2, 10), act::removeSelf()});
    king->kingMove(1);
    // Both sequences end at second 7: the preview's after 3 + 2 + 2, the king's after 3.5 + 2 +
    // 1.5. The half second between their starts makes them flicker in turn.
    king->runAction(act::sequence({act::delay(3.5f), act::blink(2, 2), act::blink(1.5f, 10)}));

    const auto popup =
        ui::Popup::plain(Frame::A, addCover(kAdvisorZ, CastleTag::Advisor), {.at = ui::fromCentre(0, -40)});
    popup.advisor();
    return popup;
}

void MainGameLayer::wear(int costume) {
    // The OK can come before the preview has removed itself, so it is taken away here along with
    // the popup.
    removeChildByTag(CastleTag::Advisor);
    floors.node(floors.maxFloor())->removeChildByTag(CastleTag::CostumePreview);
    king->kingImgChg(costume);
    king->kingMove(1);
    // The new picture and `kingMove` would have a fallen king up again, so he is laid down once
    // more.
    if (king->dead) king->kingDead();
    // An early OK may catch him in the hidden half of a blink.
    king->setVisible(true);
    // Both callers here already hold a guard on `UserInfo`, so this one is nested in theirs.
    const GuardedWrite guard(Guard::UserInfo);
    DB::regKingListData(costume);
    DB::setZukanList(costume, ZukanType::King);
    pref::kingno.set(costume);
}

// Monsters on the top floor that overlap the king are first moved aside, so that they do not cover
// the change.
void MainGameLayer::kingImageChange(int level) {
    for (const auto& monster : monsters) {
        if (monster->floorNo != floors.maxFloor() ||
            !monster->boundingBox().intersects(king->boundingBox())) {
            continue;
        }
        // A monster 60 wide moves by 20, away from the king. One at exactly his x goes to the
        // right.
        const float step = monster->contentSize().width / 3;
        monster->setPosition(monster->position() +
                             Point{monster->position().x < king->position().x ? -step : step, 0});
    }

    const auto popup = beginCostumeChange(costumeOfLevel(level));
    // Timed on the screen, so that an early OK does not cut the change short.
    after(3, kingImageChangeSound);
    // A second before the flicker ends, while it is at its fastest.
    after(6, kingImageChangeSound2);
    popup.picture("ribbon2.png", popup.belowTop(14));
    popup.text("哦--！魔王殿下…\n變得如此英姿颯爽\n爺爺也深感欣慰啊", ui::regular(16, kInk), {0, 30});
    // On a later pass through the charm story he owns the costume already.
    if (pref::isMode.get() == 0 || pref::motenum.get() == 0) {
        popup.text("等級UP增加新的衣裝", ui::bold(14, kAlertRed), {0, -20});
    }
    popup.ok(popup.aboveBottom(40), [this, level] { kingImageChangePush(level); });
}

void MainGameLayer::kingImageChangeSound() {
    Common::soundData(Sound::Heartbeat);
}

void MainGameLayer::kingImageChangeSound2() {
    Common::soundData(Sound::Revival);
}

void MainGameLayer::kingImageChangePush(int level) {
    Common::soundData(Sound::Select);
    kingImageChangeFin(level);
}

void MainGameLayer::kingImageChangeFin(int level) {
    // The costume is stored with its level, and the level is announced when the change has been seen; a
    // king in the new costume at the old level would be a level-up half made.
    const bool top = level >= Standing::current().topLevel();
    // Whoever stores the level also says which ladder it was on. The answer is kept for the
    // delayed call, which comes after the writes are done.
    bool charm = false;
    {
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        wear(costumeOfLevel(level));
        charm = top ? reachTop() : raiseLevel();
    }
    // Neither branch starts the battle timers; here that is left to what follows the announcement
    // or the ending.
    if (top) {
        after(2, [this, charm] { kingFlagitiousMax(charm); });
    } else {
        after(1, [this, charm] { announceLevel(charm); });
    }
}

void MainGameLayer::kingRareImgChange(int costume) {
    const auto popup = beginCostumeChange(costume);
    // Measured from the popup's centre: a width of 300 gives -120, which is 30 in from the left
    // edge.
    const float left = 30 - popup.size().width / 2;
    popup.text(rareCostume(costume).words,
               ui::regular(16, kInk).boxed({300, 200}, Align::Left).anchored(anchor::left), {left, 40});
    popup.text("新衣裝增加！", ui::regular(16, kAlertRed).anchored(anchor::left), {left, -20});
    popup.ok({0, -60}, [this, costume] { kingRareImgChangeFin(costume); });
}

void MainGameLayer::kingRareImgChangeFin(int costume) {
    kingUpdate();
    {
        // The costume and its `won` mark are stored under one guard. Without the mark the next
        // check would give the same costume again.
        const GuardedWrite guard(Guard::UserInfo);
        wear(costume);
        rareCostume(costume).won.set(true);
    }
    resumeBattle();
}

bool MainGameLayer::advisorTakesPity() {
    // More than 99, so he offers himself from the hundredth recorded battle on, and no longer once
    // he has joined.
    return !pref::mons99.get() && DB::getBattleRecodeCnt(true) > 99;
}

// The two offers differ only in his words; both lead to the same button.
void MainGameLayer::jiGetView(AdvisorOffer offer) {
    const auto popup = ui::Popup::plain(Frame::C, addCover(kAdvisorZ, CastleTag::Advisor));
    popup.picture("jii01_2.png", {0, 20});
    popup.text(offer == AdvisorOffer::Proud ? "該是我\n出場的時候了" : "總是被打的狼狽不堪\n還是看我的吧",
               ui::regular(16, kInk), {0, 70});
    popup.text("爺爺加入部下組織", ui::bold(14, kAlertRed), {0, -40});
    popup.ok({0, -80}, [this] { jiGetBtn(); });
}

void MainGameLayer::jiGetBtn() {
    Common::soundData(Sound::Select);
    removeChildByTag(CastleTag::Advisor);
    // The mark is tested again under the guard, so a repeated press cannot register him twice. The
    // guard lasts to the end of the `if` and covers all three writes.
    if (const GuardedWrite guard(Guard::Param); !pref::mons99.get()) {
        DB::regMonsStatus(kAdvisorMonster, 200, getPersonalType(), Attribute::Evil, 5);
        DB::setZukanList(kAdvisorMonster, ZukanType::Monster);
        pref::mons99.set(true);
    }
    // Rebuilt so that the list includes him.
    makeMonsSelectArea();
    resumeBattle();
}

}  // namespace vexhold
