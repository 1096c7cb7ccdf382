// Building the floors from the save, and keeping the save up to date as the fight goes on.

#include <algorithm>

#include "castle/MainGameLayer.h"
#include "castle/Reserve.h"
#include "castle/TimedEffects.h"
#include "castle/Waves.h"
#include "castle/combat/Arithmetic.h"
#include "castle/combat/Effects.h"
#include "castle/combat/UnitCodes.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/GuardedWrite.h"
#include "core/Random.h"
#include "core/StatusSprite.h"
#include "engine/Notifications.h"

namespace vexhold {

using namespace engine;

void MainGameLayer::makeFloor(int floorNo) {
    if (floorNo == floors.maxFloor()) {
        floors.build(floorNo, pref::isMode.get() != 0 ? "kingchair3.png" : "kingchair.png");
        addKing(std::max(1, pref::kingno.get()));
        king->dead = kingIsFalling || timed::isActive(pref::deadtime);
        if (king->dead) king->kingDead();
    } else {
        floors.build(floorNo);
    }
    for (const auto& row : DB::getMonsListData(MonsStatus::NotDead, floorNo)) restoreMonster(row);
    for (const auto& row : DB::getTrapListData(floorNo)) restoreTrap(row);
    for (const auto& row : DB::getenemyList(floorNo)) restoreHero(floorNo, row);
    special7Count = countSpecial(Special::Lure);
    special8Count = countSpecial(Special::Loot);

    // Nobody should have to wait a whole interval for the first fight.
    if (DB::getenemyList(kOffFloor).size() + DB::getenemyList(1).size() <= 3) {
        const Deed deed;
        enemySetList();
        enemySetList();
    }
}

void MainGameLayer::refreshFloor(int floorNo) {
    forgetUnitsOf(floorNo);
    makeFloor(floorNo);
}

void MainGameLayer::restoreMonster(const OwnedMonster& row) {
    Monsters* monster = addMonster(row.floorno, row.no, row.monsterno, row.personality);
    if (!monster) return;
    monster->setPosition(row.posy == 0
                             ? monsPosition(monster->attribute)
                             : Point{row.posx, std::clamp(row.posy, plan.targetLine(), plan.highestPlace())});
    if (row.hp > 0) monster->hp = row.hp;
    showHp(*monster);

    switch (row.status) {
        case MonsStatus::Tempted: monster->monsSetTemptation(true); break;
        case MonsStatus::Bound:
            monster->monsSetBind(true);
            effects::showBind(*monster, effects::kMonsterBind);
            break;
        case MonsStatus::StatusUp:
            monster->monsSetStatusUp(true);
            monster->attack = combat::doubled(monster->attack);
            break;
        default: break;
    }
}

void MainGameLayer::restoreTrap(const OwnedTrap& row) {
    if (Trap* trap = addTrap(row.floorno, row.no, row.trapno)) {
        trap->setPosition(row.posy == 0 ? monsPosition()
                                        : Point{row.posx, std::max(row.posy, plan.lowestTrap())});
    }
}

void MainGameLayer::restoreHero(int floorNo, const Invader& row) {
    Enemy* hero = addHero(floorNo, row.no, row.enemyno);
    if (!hero) return;
    hero->setPosition(row.posy == 0 ? Point{100 + 20 * draw::below(5), plan.entryLine()}
                                    : Point{row.posx, row.posy});

    const double factor = waves::strength(pref::isMode.get() != 0);
    const combat::Stats kind{hero->hp, hero->attack, hero->guard, hero->speed};
    const auto scaled = [factor](int value, double share = 1) {
        return static_cast<int>(std::ceil(value * factor * share));
    };
    strengthen(*hero);
    hero->exp = scaled(hero->exp);
    hero->point = scaled(hero->point);
    hero->hp = row.hp > 0 ? row.hp : static_cast<int>(kind.hp * factor);
    if (row.hp > 0) showHp(*hero);

    switch (row.status) {
        case EnemyStatus::Poisoned:
            hero->attack = std::max(1, scaled(kind.attack, 0.5));
            hero->guard = std::max(1, scaled(kind.guard, 0.5));
            hero->speed = combat::poisonedSpeed(kind.speed);
            hero->enemySetPoison(true);
            break;
        case EnemyStatus::Bound:
            hero->attack = std::max(1, scaled(kind.attack, 0.5));
            hero->enemySetBind(true);
            effects::showBind(*hero, effects::kHeroBind);
            break;
        case EnemyStatus::Tempted: hero->enemySetTemptation(true); break;
        case EnemyStatus::StatusUp:
            hero->attack = scaled(kind.attack, 2);
            hero->enemySetStatusUp(true);
            break;
        default: break;
    }
}

void MainGameLayer::recPosition() {
    if (unsaved) return;
    // The castle as the player leaves it, stored whole.
    const Deed deed;
    for (const auto& monster : monsters) saveMonster(*monster, MonsStatus::Keep);
    for (const auto& hero : enemies) {
        // One that is still walking in comes back just inside the wall.
        const auto [x, y] = hero->position();
        saveHero(*hero, EnemyStatus::Keep, {x <= 0 ? 20 : x >= plan.width ? 300 : x, y});
    }
    for (const auto& trap : traps) {
        DB::setTrapStatus(trap->listNo, trap->floorNo, trap->position().x, trap->position().y);
    }
}

// A unit under a fatal blow that is not settled yet keeps the hit points stored before the blow. Each of
// these writes of the fight is a deed of its own, which joins the deed of the frame during play; none is
// made once a deed was undone.

void MainGameLayer::saveMonster(const Monsters& monster, MonsStatus status) {
    if (unsaved) return;
    const Deed deed;
    DB::setMonsStatus(monster.listNo, monster.floorNo, status, std::max(0, monster.hp), monster.position().x,
                      monster.position().y, "");
}

void MainGameLayer::saveHero(const Enemy& hero, EnemyStatus status, Point at) {
    if (unsaved) return;
    const Deed deed;
    DB::setEnemyStatus(hero.listNo, hero.floorNo, status, std::max(0, hero.hp), at.x, at.y);
}

CombatLayer::MonsterFate MainGameLayer::monsterFell(const Monsters& monster) {
    if (unsaved) return MonsterFate::Dead;
    const auto minutes = static_cast<float>(combat::revivalMinutes(monster.special, monster.rare));
    const Deed deed;
    reserve::putToRest(monster.listNo, Common::nowDateStr(0, 0, minutes));
    return MonsterFate::Dead;
}

void MainGameLayer::heroFell(const Enemy& hero, HeroFall fall) {
    if (unsaved) return;
    const combat::CastleSpoils spoils = combat::castleSpoils(fall, hero.point, hero.exp, special8Count);
    {
        // Taking him out of play, enlisting him and paying for him land together, or a kill between them
        // would keep the soldier and lose his gold.
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        DB::setEnemyStatus(hero.listNo, kOutOfPlay, EnemyStatus::Queued, 0, 0, 0);
        if (spoils.captured) reserve::enlist(hero.enemyno, hero.maxHp);
        pref::point.add(spoils.gold + spoils.lootBonus);
        pref::exp.add(spoils.exp);
        if (spoils.defeated) pref::delcnt.add(1);
    }
    king->kingPop(spoils.gold, spoils.exp);
    notifications::post(kMyStatus);
}

void MainGameLayer::enemyDelete(Enemy& hero) {
    if (!unsaved) {
        const Deed deed;
        DB::delEnemyList(hero.listNo);
    }
    CombatLayer::enemyDelete(hero);
}

void MainGameLayer::heroLeft(const Enemy& hero) {
    if (unsaved) return;
    const Deed deed;
    DB::delEnemyList(hero.listNo);
}

bool MainGameLayer::forgivesMiss() {
    // A first miss would teach a new player that traps are useless.
    if (pref::isFirstTrap.get() || unsaved) return false;
    const Deed deed;
    pref::isFirstTrap.set(true);
    return true;
}

void MainGameLayer::trapPoisoned() {
    if (pref::king18.get() || unsaved) return;
    const Deed deed;
    pref::king18check.add(1);
}

void MainGameLayer::trapLost(const Trap& trap) {
    if (unsaved) return;
    const Deed deed;
    DB::delTrapList(trap.listNo);
}

}  // namespace vexhold
