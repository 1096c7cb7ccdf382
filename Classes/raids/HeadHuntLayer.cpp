/*
 * Plays one hunt from the first floor plan to the result popup. The constructor copies the
 * ground's monsters from the master data into a scratch table and opens the deployment; from then
 * on the base class drives the hunt through the overrides here. As monsters fall, their rows in
 * that table move to kOffFloor, marked Won or Beaten, and their pay gathers in `total`. Once a
 * side is gone or the time is up, the clock stops and, two seconds later, the gains and the won
 * monsters are booked in one write. The constructor must therefore have finished the table before
 * any fight starts.
 */
#include "raids/HeadHuntLayer.h"

#include <fmt/printf.h>

#include "castle/combat/Arithmetic.h"
#include "castle/combat/Effects.h"
#include "castle/combat/UnitCodes.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/GuardedWrite.h"
#include "core/Saturate.h"
#include "core/ui/Cues.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

/// The grounds that have a rule of their own.
enum Ground { kPoisonous = 8, kNoQuick, kBinding, kNoMelee, kNoSkills, kSmallArmy, kHurried };

// Compared with the seconds left on the clock, not with the time gone by: a tick that shows 90, 60
// or 30 strikes, one that shows 95 does not.
constexpr int kHazardPeriod = 30;
constexpr float kHazardSeconds = 1.2f;
/// Winning enough of this kind earns costume 17.
constexpr int kCostumeMonster = 24;
constexpr int kMostThumbnails = 13;
/// A hunt draws its thumbnails larger than a battle does, and has no record button above them, so on a short
/// screen the lesson stands this far above the centre, clear of the thumbnails.
constexpr float kLessonShortRise = 30;

// A free function because it runs before the base class is built, when the members cannot be read
// yet.
CombatRules rulesOf(int huntNo) {
    CombatRules rules = kHuntRules;
    rules.heroSkills = huntNo != kNoSkills;
    return rules;
}

// Feeds both the limit itself and the notice that names it, so the two cannot disagree.
int limitOf(int huntNo) {
    return huntNo == kSmallArmy ? 25 : 50;
}

int minutesOf(int huntNo) {
    return huntNo == kHurried ? 5 : 10;
}

// The result becomes the strip's `barred` style; a ground without such a rule passes nullopt.
std::optional<Attribute> barredFrom(int huntNo) {
    switch (huntNo) {
        case kNoQuick: return Attribute::Quick;
        case kNoMelee: return Attribute::Melee;
        default: return std::nullopt;
    }
}

}  // namespace

HeadHuntLayer::HeadHuntLayer(int huntNo)
    : RaidLayer(rulesOf(huntNo),
                {.marker = huntNo,
                 .limit = limitOf(huntNo),
                 .fervour = 1.5f,
                 .limitNotice = fmt::sprintf("一次狩獵活動可派送\n士兵人數為%d人", limitOf(huntNo))}),
      huntNo(huntNo),
      ground(DB::getHeadHuntData(huntNo)) {
    {
        // The wild monsters and the bonus that the hunt uses up, as one deed.
        const Deed deed;
        // What a hunt that was broken off had beaten or won.
        DB::deltmpMonsList(huntNo, kOffFloor);
        // This reaches our makeFloor, which is pure virtual in the base, so it has to be called
        // from this constructor and not from the base's. By now `huntNo` and `ground`, which
        // makeFloor and this call read, are set.
        makeFloors(ground.maxfloor);
        if (const int bonus = pref::snspush.get();
            bonus == raid::kBonusFromShare || bonus == raid::kBonusFromVideo) {
            // The stored bonus is spent in the same deed that sets up the hunt, so it serves one
            // hunt; from here on `isDouble` carries it.
            isDouble = true;
            pref::snspush.set(raid::kBonusUsed);
        }
    }
    // Asked after the block, because the deed ends with it. The answer can be ignored here: a
    // failure is remembered, and startFight will then refuse to begin.
    saved();
    makeBrainWashArea({.barred = barredFrom(huntNo)}).addTab("tab3.png", 70, [this] { pushTabBtn(); });

    // The flag is set when the player closes the lesson, so a hunt left before that shows it again
    // next time.
    if (!pref::tutorialhunt.get()) {
        tutorialPop(
            "點擊士兵圖像後\n士兵會自動派送到城堡的第一層\n點擊開閉鍵進攻將會開始\n\n"
            "擊敗所有魔獸或是己方\n士兵被殲滅時\n狩獵活動結束",
            20, pref::tutorialhunt, 280, kLessonShortRise);
    }
    if (isDouble) InfotelopLayer();
}

void HeadHuntLayer::InfotelopLayer() {
    effects::showTicker(*this, "狩獵成功率２倍！！", kRed, 150);
}

// Turns master rows into scratch rows, then reads those back to make the monsters. The detour
// gives each monster the number of its own row, under which monsterFell later records its fate.
void HeadHuntLayer::makeFloor(int floorNo) {
    floors.build(floorNo);
    // Rows left on this floor by an earlier hunt would otherwise come back as extra monsters.
    DB::deltmpMonsList(huntNo, floorNo);
    for (const GroundMonster& row : DB::getHeadHuntMonsData(huntNo, floorNo)) {
        // A y of 0 asks for a random place, and must stay 0 on a short screen.
        const float y = row.posy == 0 ? 0 : row.posy - plan.shift();
        DB::regtmpMonsStatus(huntNo, floorNo, row.monsterno, row.hp, row.posx, y, row.droprate, row.exp,
                             row.point);
    }
    const auto wild = DB::gettmpMonsListData(huntNo, floorNo, WildStatus::Alive);
    fmt::printf("setmonsdataArray=%d\n", wild.size());
    for (const WildMonster& row : wild) {
        Monsters* monster = addMonster(floorNo, row.no, row.monsterno, Personality::None);
        if (!monster) continue;
        // The ground's own hit points replace those that the monster was made with; both fields
        // are set so that it starts at full health.
        monster->hp = monster->maxHp = row.hp;
        monster->droprate = row.droprate;
        monster->huntExp = row.huntexp;
        monster->huntPoint = row.huntpoint;
        // With a y of 0 the row's x is ignored too, and the place comes from the monster's
        // attribute. Either way clearOfStrip has the last word on the height.
        monster->setPosition(
            clearOfStrip(row.posy == 0 ? monsPosition(monster->attribute) : Point{row.posx, row.posy}));
    }
}

void HeadHuntLayer::confirmStart() {
    // A limited-time ground explains its rule, for which the dialog opens up in the middle.
    const bool limited = ground.type != GroundType::Regular;
    // Moves the lines apart around the centre. On a limited ground the title stands at 120, the
    // question at 72, the time at -84 and the buttons at -120, with the comment at 0; otherwise
    // they stand at 60, 12, -24 and -60.
    const float room = limited ? 60 : 0;
    const auto popup = dialog("攻擊準備完畢", limited ? Frame::B : Frame::A, 60 + room);
    popup.text("開始狩獵嗎？", ui::regular(16, kInk), {0, 12 + room});
    if (limited) popup.text(ui::withLineBreaks(ground.comment), ui::bold(18, kInfoBlue), {0, 0});
    popup.text(fmt::sprintf("[時限 %02d:00]", minutesOf(huntNo)), ui::bold(16, kBlack), {0, -24 - room});
    popup.row({ui::button(ui::kYes, [this] { pushBattleStart(); }),
               ui::button(ui::kNo, [this] { pushCancelBtn(); })},
              {.at = {0, -60 - room}, .padding = 40});
}

// Reached from the attack tab when there is no soldier either deployed or in reserve, so the hunt
// is left altogether.
void HeadHuntLayer::pushCancelBackBtn() {
    pushCancelBtn();
    nav::toAttackMenu();
}

void HeadHuntLayer::pushBattleStart() {
    // Counted before the first blow, because `enemies` shrinks as soldiers fall, while the wages
    // are reckoned on all who set out.
    startSoldiers = static_cast<int>(enemies.size());
    startFight(static_cast<float>(minutesOf(huntNo)), 100);
}

void HeadHuntLayer::timePasses(int secondsLeft) {
    if (secondsLeft % kHazardPeriod != 0) return;
    if (huntNo == kPoisonous) poisonSoldiers();
    if (huntNo == kBinding) bindSoldiers();
}

void HeadHuntLayer::poisonSoldiers() {
    Common::battleSoundData(BattleSound::Poison);
    for (const auto& soldier : enemies) {
        // Soldiers that are busy or already poisoned are passed over until a later strike, and
        // immune ones at every strike.
        if (soldier->busy || soldier->poisoned || soldier->attacktype == AttackType::Immune) continue;
        takeHero(*soldier);
        effects::burst(*soldier, "monster007.plist", effects::kOnHero);
        poisonHero(*soldier);
        settleHeroAfter(*soldier, kHazardSeconds);
    }
}

void HeadHuntLayer::bindSoldiers() {
    Common::battleSoundData(BattleSound::Bind);
    for (const auto& soldier : enemies) {
        // Leaving out the bound matters for the attack below: weakening it again at each strike
        // would wear it down further and further.
        if (soldier->busy || soldier->bound || soldier->speed == 0) continue;
        if (soldier->attacktype == AttackType::Immune) continue;
        takeHero(*soldier);
        // Comes before the effect and the settling, so that it cannot cancel an action that they
        // start.
        soldier->stopAllActions();
        effects::showBind(*soldier, effects::kHeroBind);
        soldier->attack = combat::weakened(soldier->attack);
        soldier->enemySetBind(true);
        settleHeroAfter(*soldier, kHazardSeconds);
    }
}

CombatLayer::MonsterFate HeadHuntLayer::monsterFell(const Monsters& monster) {
    // Drawn once and kept, so that the stored row and the returned fate agree.
    const bool won = raid::drawCatch(monster.droprate, isDouble);
    {
        const Deed deed;
        // The row leaves its floor but stays in the table, where giveWonMonsters finds it. The
        // time written lies 10 minutes ahead for each degree of rarity: 30 minutes for a `rare` of
        // 3.
        DB::settmpMonsStatus(monster.listNo, kOffFloor, won ? WildStatus::Won : WildStatus::Beaten, 0, 0, 0,
                             Common::nowDateStr(0, 0, static_cast<float>(10 * monster.rare)), 0);
    }
    saved();
    // Each gain is capped by itself and the sum saturates, so a long hunt cannot overflow the
    // total.
    total.gold = saturatingAdd(total.gold, combat::cappedGain(monster.huntPoint));
    total.exp = saturatingAdd(total.exp, combat::cappedGain(monster.huntExp));
    return won ? MonsterFate::Won : MonsterFate::Dead;
}

void HeadHuntLayer::headHuntFin() {
    // Any one of the three ends the hunt: no soldiers, no monsters, or no time.
    if (!enemies.empty() && !monsters.empty() && !isTimeUp()) return;
    // Must come before the result is scheduled. Otherwise the next frame would find the hunt over
    // again and the result would be booked more than once.
    stopFight();
    scheduleOnce(&HeadHuntLayer::headHuntFinView, 2);
}

void HeadHuntLayer::headHuntFinView() {
    // Wages are taken from gold and experience alike, for the number that set out, the fallen
    // included.
    const raid::Gains banked{raid::afterWages(total.gold, startSoldiers),
                             raid::afterWages(total.exp, startSoldiers)};
    std::vector<int> won;
    {
        // The survivors, the fallen, the monsters won and the gains, as one deed.
        GuardedWrite guard(Guard::BattleInfo);
        // The survivors have to be back in the reserve before delBrainwashListALL strikes off
        // whoever still carries this hunt's number; in the other order they would be lost with the
        // fallen.
        sendSoldiersHome();
        won = giveWonMonsters();
        DB::delBrainwashListALL(huntNo);
        pref::stockexp.add(banked.exp);
        pref::stockpoint.add(banked.gold);
        pref::isHunt.set(true);
        // `won` has one entry per monster, not per kind, so two of kind 24 add 2.
        pref::king17check.add(static_cast<int>(std::ranges::count(won, kCostumeMonster)));
    }
    // After a failed write there is no result to show, since nothing of it was kept.
    if (saved()) showResult(banked, won);
}

std::vector<int> HeadHuntLayer::giveWonMonsters() const {
    std::vector<int> won;
    for (const WildMonster& row : DB::gettmpMonsListData(huntNo, kOffFloor, WildStatus::Won)) {
        const MonsterKind kind = DB::getMonsterDataZukan(row.monsterno);
        DB::regMonsStatus(row.monsterno, kind.hp, getPersonalType(), kind.attribute, kind.rare);
        DB::setZukanList(row.monsterno, ZukanType::Monster);
        // Marking the row Beaten keeps a second pass over the table from giving the same monster
        // twice.
        DB::settmpMonsStatus(row.no, kOffFloor, WildStatus::Beaten, 0, 0, 0, "", 0);
        won.push_back(row.monsterno);
    }
    return won;
}

void HeadHuntLayer::showResult(raid::Gains banked, const std::vector<int>& won) {
    const auto popup = framedOverBars(*this, {.z = 100, .tag = kResultTag});
    popup.picture("ribbon3.png", {0, 150});
    popup.text(ground.name, ui::bold(20, kInk), {0, 110});
    popup.resultRow("獲得惡名值", fmt::sprintf("%dex", banked.exp), 70, 18);
    popup.resultRow("獲得金幣", fmt::sprintf("%dG", banked.gold), 40, 18);
    popup.text("狩獵結果", ui::bold(18, {60, 60, 200}), {0, 0});
    popup.ok({0, -120}, [this] { pushHuntFinBtn(); });

    if (won.empty()) {
        Node& none = popup.text("沒有", ui::bold(16, kBlack), {0, -70});
        ui::showAfter(none, 1);
    }
    // The cap limits the picture, not the prize: further monsters have been given all the same.
    for (int i = 0; i < std::min(kMostThumbnails, static_cast<int>(won.size())); ++i) {
        // Six stand in the upper row, from x -112 to 88, and up to seven in the lower, from -112
        // to 128.
        const Point at = i < 6 ? Point{-112 + 40.0 * i, -50} : Point{-112 + 40.0 * (i - 6), -100};
        Node& thumb =
            popup.picture(fmt::sprintf("thumbnail_monster%03d.png", won[static_cast<std::size_t>(i)]), at);
        thumb.setScale(0.4f);
        thumb.setAnchor(anchor::bottomLeft);
        // They pop up one by one, a second apart, each with its sound.
        ui::showAfter(thumb, static_cast<float>(i + 1), {act::call(monsGetSound)});
    }
}

void HeadHuntLayer::monsGetSound() {
    Common::soundData(Sound::Pop);
}

void HeadHuntLayer::pushHuntFinBtn() {
    removeChildByTag(kResultTag);
    Common::soundData(Sound::Select);
    nav::toAttackMenu();
}

}  // namespace vexhold
