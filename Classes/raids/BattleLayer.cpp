/*
 * Sets up a battle in another player's castle and runs it until the fight ends. The constructor
 * reads the opponent from the save, builds the floors with king, monsters and traps, and opens the
 * strip that soldiers are sent from. During the fight, monsterFell and heroFell add to the running
 * totals, which the report and the result read afterwards. Paying for a battle and moving on to
 * another opponent change the save inside a GuardedWrite. A castle that canRaid refuses gets only
 * a notice.
 */
#include "raids/BattleLayer.h"

#include <fmt/printf.h>

#include <algorithm>
#include <utility>

#include "castle/CastleCapacity.h"
#include "castle/combat/UnitCodes.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/StatusSprite.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kBattleMarker = 999;
constexpr int kNextTabTag = 504;

/// What a foreign king says, in the language of his world.
struct Bluster {
    const char* boast;
    const char* taunt;
};

constexpr Bluster blusterOf(int worldno) {
    switch (worldno) {
        case 1: return {"世界最強は\bボクだよ！", "かかってこい！"};
        case 3: return {"세계최강은 나라구!", "어디 한 번 덤벼 보라구!"};
        case 4: return {"我是世界最强者!", "好酷欸！"};
        default: return {"我是世界最強者!", "好酷欸!"};
    }
}

/// On a short screen the floor that the strip leaves in view is narrow, and a defender higher than this would
/// stand over the king: its meter would cross his face.
constexpr float kShortFloorTop = 236;

// The dialog and the charge both call this, so the price shown is the price taken: 30 gold at
// level 3.
int nextOpponentFee() {
    return pref::flagitious.get() * 10;
}

/// Takes a fee, or all the gold there is. Call it in a guarded write.
void charge(int fee) {
    pref::point.set(std::max(0, pref::point.get() - fee));
}

}  // namespace

// A userno that is not stored gives a default Opponent. The record is filled from `opponent`,
// which must stay declared before it, because members are initialised in the order of their
// declaration.
BattleLayer::BattleLayer(int userno, FindOpponent findOpponent)
    : RaidLayer(
          kBattleRules,
          {.marker = kBattleMarker, .limit = 50, .fervour = 2, .limitNotice = "一次可派送\n士兵人數為50人"}),
      // The status bar's quit dialog is the way out of a report that keeps failing, and must not be covered.
      ServerClient(static_cast<Layer&>(*this), {.errorZ = 49}),
      opponent(DB::getBattleUserData(userno).value_or(Opponent{})),
      findOpponent(std::move(findOpponent)),
      record{.battle_uno = opponent.userno, .battle_uname = opponent.uname, .worldno = opponent.worldno} {
    if (!canRaid(opponent)) {
        showInvalidOpponent();
        return;
    }
    // While a base constructor runs, a virtual call cannot reach this class's makeFloor, so the
    // floors have to be built from here.
    makeFloors(opponent.maxfloor);
    // Counted once the floors stand and then kept, so heroFell works with the same number however
    // many defenders have died since.
    special8Count = countSpecial(Special::Loot);

    const Bluster bluster = blusterOf(opponent.worldno);
    boastLines = {fmt::sprintf("魔王%s", opponent.uname),
                  isOwnWorld() ? fmt::sprintf("惡名Lv.%d", opponent.flagitious) : bluster.boast,
                  bluster.taunt};
    panicLines = DB::getKingTweet(TweetType::Panic);
    // Needs the king, whom the floors bring in, since kingtweet reads his state. Both ends of a
    // fight unschedule it.
    schedule(&BattleLayer::kingtweet, 3);

    SoldierStrip& panel = makeBrainWashArea({.scale = 0.7f});
    panel.addTab(
        "tab6.png", 210, [this] { confirmNext(); }, kNextTabTag);
    panel.addTab("tab3.png");

    // The else keeps the two lessons apart: the second waits for a battle that is entered with the
    // first flag already set.
    if (!pref::tutorialbattle.get()) {
        tutorialPop(
            "點擊士兵圖像後\n士兵會自動派送到城堡的第一層\n點擊開閉鍵進攻將會開始\n"
            "擊敗對方魔王\n或是殲滅所有士兵時\n挑戰對手活動結束",
            20, pref::tutorialbattle, 280);
    } else if (!pref::tutorialbattle2.get()) {
        tutorialPop("點擊替換鍵\n可以尋找下一個對手\n\n尋找下一個對手時\n需要使用金幣", 40,
                    pref::tutorialbattle2, 200);
    }
    addRecordButton();
    const std::string flag = fmt::sprintf("flag2_%d.png", opponent.worldno);
    if (!isOwnWorld() && pictures::exists(flag)) {
        add(Sprite::create(flag), {.at = recordButtonPlace() - Point{0, 40}});
    }
}

bool BattleLayer::canRaid(const Opponent& opponent) {
    return opponent.maxfloor >= 1 && opponent.maxfloor <= capacity::kMostFloors;
}

bool BattleLayer::isOwnWorld() const {
    return opponent.worldno == Common::getWorldno();
}

void BattleLayer::showInvalidOpponent() {
    const auto popup = ui::Popup::framed(Frame::C, *this, {.z = 60});
    popup.text("玩家信息有誤", ui::bold(18, kAlertRed), {0, 60});
    popup.text("無法取得信息\n請稍後再試", ui::regular(14, kInk).boxed({200, 60}), {0, 0});
    popup.button(
        ui::kBack, {0, -60}, [] { pushBackBtn(); }, kModalPriority);
}

void BattleLayer::pushBackBtn() {
    Common::soundData(Sound::Select);
    nav::toAttackMenu();
}

// Only the top floor gets the throne and the king. The stored rows of the floor then supply its
// monsters and traps, and rows of other types are passed over.
void BattleLayer::makeFloor(int floorNo) {
    const bool top = floorNo == opponent.maxfloor;
    floors.build(floorNo, top ? "kingchair2.png" : "");
    if (top) addKing(opponent.kingno);
    for (const CastleItem& item : DB::getBattleCastleData(opponent.userno, floorNo)) {
        if (item.itemtype == CastleItemType::Monster) placeMonster(item);
        if (item.itemtype == CastleItemType::Trap) placeTrap(item);
    }
}

void BattleLayer::placeMonster(const CastleItem& item) {
    Monsters* monster = addMonster(item.floorno, item.no, item.itemno, item.personality);
    if (!monster) return;
    // A height of 0 means that no place was stored, and monsPosition chooses one. Otherwise the
    // stored place is pulled into the floor: an x of 300 becomes 270, and an x of 20 becomes 50.
    const Point stored{std::clamp(item.posx, 50.f, 270.f),
                       std::clamp(item.posy, plan.targetLine(), plan.highestPlace())};
    monster->setPosition(withinView(item.posy == 0 ? monsPosition() : stored));
}

void BattleLayer::placeTrap(const CastleItem& item) {
    Trap* trap = addTrap(item.floorno, item.no, item.itemno);
    if (!trap) return;
    // The opponent's screen may have been taller than this one.
    if (item.posy == 0 || (!plan.tall && item.posy > plan.highestPlace())) {
        trap->setPosition(withinView(monsPosition()));
        return;
    }
    // The numbers come from a stranger. Out of sight is as far as a trap needs to go.
    constexpr float kFarAway = 10'000;
    trap->setPosition(withinView(
        {std::clamp(item.posx, -kFarAway, kFarAway), std::clamp(item.posy, plan.lowestTrap(), kFarAway)}));
}

// A tall screen keeps the place as it is. On a short one only the height changes, first to clear
// the strip and then down to the limit; the limit comes last so that it wins. A height of 250
// after clearing ends at 236.
Point BattleLayer::withinView(Point at) const {
    if (plan.tall) return at;
    return {at.x, std::min(clearOfStrip(at).y, kShortFloorTop)};
}

void BattleLayer::kingtweet() {
    if (king->panic) {
        kingSays(panicLines, TweetType::Panic);
    } else {
        kingSays(boastLines, TweetType::Normal);
    }
}

void BattleLayer::confirmStart() {
    const auto popup = dialog("攻擊準備完畢");
    popup.text("開始進攻嗎？", ui::regular(16, kInk), {0, 12});
    popup.text("[時限 10:00]", ui::bold(16, kBlack), {0, -24});
    popup.yesNo(
        {0, -60}, [this] { pushBattleStart(); }, [this] { pushCancelBtn(); });
}

void BattleLayer::pushBattleStart() {
    startFight(10, 80);
}

// Charges what setFeeAside stored, which is 0 for a free battle. Stamping today's date uses up the
// free battle, because admission compares that date with the current day. The deposit is read
// before it is cleared, and clearing it keeps the same fee from being taken twice.
void BattleLayer::payForStart() {
    GuardedWrite guard({Guard::UserInfo, Guard::Param});
    // A revenge is free, and keeps the day's free battle. Whatever a battle that never began set aside is
    // not owed.
    if (opponent.isRevenge == 0) {
        charge(pref::deposit.get());
        pref::battlelogin.set(Common::nowDateStr());
    }
    pref::deposit.set(0);
}

void BattleLayer::confirmNext() {
    // The search is open only while soldiers can still be deployed. pushNextBtn closes it after
    // paying, so a further tap cannot ask for a second fee.
    if (!deployOpen) return;
    Common::soundData(Sound::Select);
    const auto popup = dialog("尋找下一個對手");
    popup.text(fmt::sprintf("尋找下一個對手時\n需要%dG金幣", nextOpponentFee()), ui::regular(16, kInk),
               {0, 12});
    popup.text("尋找下一個對手嗎？", ui::bold(14, kAlertRed), {0, -30});
    popup.yesNo(
        {0, -60}, [this] { pushNextBtn(); }, [this] { pushCancelBtn(); });
}

void BattleLayer::pushNextBtn() {
    Common::soundData(Sound::Select);
    removeChildByTag(kConfirmTag);
    {
        // The braces end the guarded write before saved() is asked about it. The fee, the return
        // of the soldiers and the clearing of their marker belong together, and the next opponent
        // is looked for only when they were saved.
        GuardedWrite guard(Guard::UserInfo);
        charge(nextOpponentFee());
        sendSoldiersHome();
        DB::delBrainwashListALL(army.marker);
    }
    if (!saved()) return;
    notifications::post(kMyStatus);
    deployOpen = false;
    // The search stays in the world of the present opponent, whether that is the player's own or
    // another.
    findOpponent(opponent.worldno);
}

// The gains only add to the record here. They reach the raid stock with the result, so a battle
// that is left before then pays nothing.
CombatLayer::MonsterFate BattleLayer::monsterFell(const Monsters& monster) {
    earn(raid::monsterReward(monster.flagitious));
    return MonsterFate::Dead;
}

void BattleLayer::earn(raid::Gains gains) {
    record.getpoint += gains.gold;
    record.getexp += gains.exp;
}

// Two accounts are kept in one record: battle_point and battle_exp are what the defender gains
// from fallen soldiers, while getpoint and getexp are the attacker's. Each fallen soldier goes
// into just one count, the trapped into battle_enemynum and the others into `defeated`.
void BattleLayer::heroFell(const Enemy& soldier, HeroFall fall) {
    RaidLayer::heroFell(soldier, fall);
    const combat::DefenderSpoils spoils = combat::defenderSpoils(fall, soldier.flagitious, special8Count);
    record.battle_point += spoils.points;
    record.battle_exp += spoils.exp;
    ++(fall == HeroFall::Trapped ? record.battle_enemynum : defeated);
}

void BattleLayer::onExit() {
    ui::playMusic("1568.mp3");
    RaidLayer::onExit();
    // A recording still running as the screen closes is ended here without a title. One that was
    // stopped after the result is not stopped again.
    if (recording == Recording::Running) battleRecStop("");
}

}  // namespace vexhold
