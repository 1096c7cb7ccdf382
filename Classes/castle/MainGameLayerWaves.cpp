// The arrival of heroes, and the return of fallen monsters.

#include "castle/MainGameLayer.h"
#include "castle/Reserve.h"
#include "castle/TimedEffects.h"
#include "castle/Waves.h"
#include "core/DB.h"
#include "core/Deed.h"

namespace vexhold {

// Either timed effect is enough to hurry the heroes, and both together count no more than one.
float MainGameLayer::getAdventTime() const {
    const bool hurried = timed::isActive(pref::gossiptime) || timed::isActive(pref::snsfire2time);
    return waves::arrivalInterval(pref::flagitious.get(), hurried, special7Count);
}

int MainGameLayer::getAdventNum() {
    return waves::size(pref::flagitious.get());
}

bool MainGameLayer::gatesAreShut() const {
    return std::ssize(enemies) >= waves::kMostHeroes || timed::isActive(pref::deadtime);
}

// Only registers the heroes of a wave in the database; enemySetFloor later brings them into the
// castle.
void MainGameLayer::enemySetList() {
    if (gatesAreShut() || unsaved) return;
    const auto [level, filter] = waves::choose({.level = pref::flagitious.get(),
                                                .charm = pref::isMode.get() != 0,
                                                .superHeroes = timed::isActive(pref::snsfire1time),
                                                .kidnapRumour = timed::isActive(pref::gossiptime2)});
    const std::vector<EnemyKind> candidates = DB::getenemyFlagitious(level, filter);
    // Must come before the loop, which dereferences the pick and so needs at least one candidate.
    if (candidates.empty()) return;
    // A wave comes in whole.
    const Deed deed;
    for (int left = getAdventNum(); left > 0; --left) {
        // Each hero is picked afresh from the same list, so one kind can appear several times in a
        // wave.
        const EnemyKind& kind = *waves::pick(candidates);
        DB::regEnemyStatus(kind.enemyno, kind.hp);
    }
}

void MainGameLayer::enemySetFloor() {
    // Tested once, before the loop, so reaching the limit halfway does not split the group that is
    // waiting.
    if (gatesAreShut()) return;
    float delay = 0;
    for (const Invader& row : DB::getenemyList(kOffFloor)) {
        Enemy* hero = addHero(1, row.no, row.enemyno);
        // A hero who could not be added is skipped and takes no slot in the delays. Those who are
        // added start at 0, 0.6, 1.2 seconds and so on.
        if (!hero) continue;
        saveHero(*hero, EnemyStatus::Normal, {plan.width / 2, plan.entryLine()});
        strengthen(*hero);
        hero->setZ(920);
        walkIn(*hero, delay);
        delay += 0.6f;
    }
}

// Multiplies the hero's current values in place, so a second call on the same hero would
// strengthen him twice. Fractions round up: a factor of 1.5 would turn 11 into 17.
void MainGameLayer::strengthen(Enemy& hero) {
    if (pref::isMode.get() == 0) return;
    for (int* value : {&hero.hp, &hero.maxHp, &hero.attack, &hero.guard}) {
        *value = static_cast<int>(std::ceil(*value * waves::strength(true)));
    }
    hero.enemyHpColor(Enemy::kFriendlyBar);
}

void MainGameLayer::checkActiveMons() {
    for (const OwnedMonster& row : DB::getMonsListData(MonsStatus::Dead, kOffFloor)) {
        reserve::reviveIfRested(row.no, row.activetime);
    }
}

}  // namespace vexhold
