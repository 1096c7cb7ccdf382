/*
 * Gives every idle monster and hero its turn and carries out the walks that follow. monsUpdate and
 * enemyUpdate skip units that are busy or under way, lift a bind or temptation by chance, then let
 * monsterTurn or heroTurn draw one of 50 numbers. A walk sets a running or walking flag before it
 * starts, and monsAwayEnd or enemyAwayEnd clears it and saves the unit. Whatever cuts a walk short
 * must see to those flags, or the unit gets no more turns.
 */
#include <cstdio>
#include <utility>

#include "castle/combat/Arithmetic.h"
#include "castle/combat/CombatLayer.h"
#include "castle/combat/Effects.h"
#include "castle/combat/UnitCodes.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/Random.h"
#include "engine/Engine.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kMonsterBindOdds = 15;
constexpr int kTemptationOdds = 20;

// Two draws, 0 and 1, out of odds: 15 gives about 13 percent a turn and 20 gives 10 percent.
bool wearsOff(int odds) {
    return draw::below(odds) <= 1;
}

/// Whoever stands lower is drawn in front.
void sortByDepth(Node& unit) {
    // At y 120.3 the result is 1000 - 121 = 879, at y 300 it is 700, so the lower unit covers the
    // higher one.
    unit.setZ(1000 - static_cast<int>(std::ceil(unit.position().y)));
}

void removeBind(Node& unit, int tag, bool traced) {
    if (!unit.removeChildByTag(tag) && traced) std::puts("isBaind error");
}

// Takes the first unit in list order, not the nearest. The position is a copy, so a walk aims at
// where the unit stood when the walk began.
template <class T, class Test>
std::optional<Point> firstOnFloor(const std::vector<Ref<T>>& units, int floorNo, Test test) {
    for (const auto& unit : units) {
        if (unit->floorNo == floorNo && test(*unit)) return unit->position();
    }
    return std::nullopt;
}

}  // namespace

void CombatLayer::monsUpdate() {
    for (const auto& monster : monsters) {
        sortByDepth(*monster);
        // One that the player holds must not wander off from under the finger.
        if (monster->busy || monster->held || monster->runningAway || monster->walkingAway) continue;
        // A monster that breaks free goes on to take its turn in the same update.
        if (monster->bound && !monsterBreaksFree(*monster)) continue;
        // A Chaste monster loses the temptation at its next turn, without luck.
        if (monster->tempted && (wearsOff(kTemptationOdds) || monster->special == Special::Chaste)) {
            monster->monsSetTemptation(false);
            saveMonster(*monster, MonsStatus::Normal);
        }
        monsterTurn(*monster);
    }
    for (const auto& trap : traps) sortByDepth(*trap);
}

bool CombatLayer::monsterBreaksFree(Monsters& monster) {
    if (!wearsOff(kMonsterBindOdds)) return false;
    monster.monsSetBind(false);
    removeBind(monster, effects::kMonsterBind, rules.tracesMonsterBinds);
    if (rules.releaseRecomputesAttack) {
        // Starts from the figures of the kind, so whatever the attack has become in the meantime
        // has no influence on the result.
        const int kindAttack = DB::getMonsterDataZukan(monster.monsterno).attack;
        monster.attack = combat::withPersonality({.attack = kindAttack}, monster.personality).attack;
    } else {
        monster.attack = combat::doubled(monster.attack);
    }
    saveMonster(monster, MonsStatus::Normal);
    return true;
}

// Draws 0 to 5 rest, 6 to 15 run, 16 to 25 walk, 26 to 30 move on the spot and 31 to 40 use the
// skill. On 41 to 45 a monster with speed uses its skill or, having none, runs; 46 to 49 do
// nothing.
void CombatLayer::monsterTurn(Monsters& monster) {
    const int choice = draw::below(50);
    // Reads the flag and clears it in one step. A resting monster sits out draws 0 to 25 once
    // only, because on the turn after that it no longer counts as resting.
    const bool wasResting = std::exchange(monster.resting, false);
    const bool skilled = monster.special != Special::None;
    if (wasResting && choice <= 25) return;

    if (choice <= 5) {
        monster.resting = true;
        monster.changeMonsAnime(Anime::Stop);
    } else if (choice <= 25) {
        monsterRoams(monster, choice <= 15);
    } else if (choice <= 30) {
        monster.changeMonsAnime(Anime::Move);
        monster.monsMove();
    } else if (choice <= 40) {
        if (skilled) monsAttackSearch(monster);
    } else if (choice <= 45 && monster.speed != 0) {
        if (skilled) {
            monsAttackSearch(monster);
        } else {
            monsterRoams(monster, true);
        }
    }
}

void CombatLayer::monsterRoams(Monsters& monster, bool running) {
    monster.changeMonsAnime(running ? Anime::Run : Anime::Move);
    // Leaves before the flags are set: without a walk no end step would clear them, and the
    // monster would be skipped from then on.
    if (monster.speed == 0) return;
    (running ? monster.runningAway : monster.walkingAway) = true;
    monsAway(monster);
}

Point CombatLayer::wanderTarget(const Monsters& monster) const {
    const bool anyKind = rules.wander == Wander::NearbyHero;
    if (anyKind || monster.type == WanderRule::ToHero) {
        const auto hero = firstOnFloor(enemies, monster.floorNo, [&](const Enemy& candidate) {
            const Point at = candidate.position();
            // With Wander::NearbyHero only a hero less than 20 away counts; for a ToHero monster
            // one anywhere on the floor will do, if it stands above the target line.
            return at.y > plan.targetLine() && (!anyKind || (at - monster.position()).length() < 20);
        });
        return hero ? *hero : monsPosition(monster.attribute);
    }
    switch (monster.type) {
        case WanderRule::Anywhere: return monsPosition(monster.attribute);
        case WanderRule::AlongRow: return {monsPosition(monster.attribute).x, monster.position().y};
        default: return {};
    }
}

void CombatLayer::monsAway(Monsters& monster) {
    const Point target = wanderTarget(monster);
    monster.setFlipX(target.x > monster.position().x);
    // Speed is a duration, so a higher number is slower, whatever the distance. A speed of 5 runs
    // for 5 seconds and walks for 8. The walkingAway flag has to be set before this line.
    const auto seconds = static_cast<float>(monster.speed * (monster.walkingAway ? 1.6 : 1.0));
    monster.runAction(
        act::sequence({act::moveTo(seconds, target), act::call([this, &monster] { monsAwayEnd(monster); })}),
        monster.actionTag);
}

void CombatLayer::monsAwayEnd(Monsters& monster) {
    monster.walkingAway = monster.runningAway = false;
    // Busy is checked because another monster may have begun to heal or rally this one during its
    // walk, and that end step still has to free it.
    const bool regenerates = rules.regeneration && monster.personality == Personality::Lively &&
                             monster.hp < monster.maxHp && !monster.busy;
    if (!regenerates) {
        saveMonster(monster, MonsStatus::Keep);
        return;
    }
    // Nothing is saved on this path yet; monsHealingEnd does so after 0.8 seconds and clears busy.
    monster.busy = true;
    Common::battleSoundData(BattleSound::Heal);
    monster.hp = combat::healed(monster.hp, monster.maxHp, 0.08);
    settleMonsterAfter(monster, effects::attach(monster, "Healing.plist", effects::kOnMonster), 0.8f);
}

void CombatLayer::enemyUpdate() {
    // A hero that climbs out of the top floor leaves the list.
    for (const auto& hero : std::vector(enemies)) {
        // Climbing would shake off the end step of a fatal skill or of a first strike.
        if (hero->position().y > plan.stairs().y && hero->hp > 0 && !hero->surprised) {
            climb(*hero);
            continue;
        }
        // A hero under way keeps its bind and temptation untested until it has arrived.
        if (hero->busy || hero->running || hero->walking) continue;
        if (hero->bound && !heroBreaksFree(*hero)) continue;
        if (hero->tempted && wearsOff(kTemptationOdds)) {
            hero->enemySetTemptation(false);
            storeHero(*hero, EnemyStatus::Normal);
        }
        heroTurn(*hero);
        sortByDepth(*hero);
    }
}

bool CombatLayer::heroBreaksFree(Enemy& hero) {
    if (!wearsOff(rules.heroBindOdds)) return false;
    hero.enemySetBind(false);
    removeBind(hero, effects::kHeroBind, rules.tracesHeroBinds);
    if (hero.statusUp) {
        hero.enemySetStatusUp(true);
    } else if (hero.poisoned) {
        hero.enemySetPoison(true);
    }
    // Makes up for the weakening that afflictHero applied along with the bind.
    hero.attack = combat::doubled(hero.attack);
    storeHero(hero, EnemyStatus::Normal);
    return true;
}

// With eagerSkillFrom at 30, a hero with a skill runs on 0 to 19, walks on 20 to 29 and uses the
// skill on the rest. A hero without one runs on 30 to 39 too and moves on the spot from 40.
void CombatLayer::heroTurn(Enemy& hero) {
    const int choice = draw::below(50);
    if (choice >= rules.eagerSkillFrom && hero.attacktype != AttackType::None) {
        enemyAttackSearch(hero);
    } else if (choice < 40) {
        heroAdvances(hero, choice < 20 || choice >= 30);
    } else {
        hero.blownAway = false;
        hero.changeEnemyAnime(Anime::Move);
        hero.enemyMove();
    }
}

void CombatLayer::heroAdvances(Enemy& hero, bool running) {
    (running ? hero.running : hero.walking) = true;
    hero.changeEnemyAnime(running ? Anime::Run : Anime::Move);
    enemyAway(hero);
}

void CombatLayer::enemyAway(Enemy& hero) {
    Point target = enemyEndPosition(hero);
    if (rules.path.hunting && hero.floorNo == floors.maxFloor() && target.y > 340) {
        // On a plan 480 high the hero turns back to y 220.
        target.y = plan.height() / 2 - 20;
    }
    // At speed 5 a run takes 5 * 0.8 = 4 seconds and a walk 5 * 2.4 * 0.8 = 9.6. A Steady hero
    // walks in 1.92 seconds whatever its speed, but runs at its own.
    const int walkingPace = hero.attacktype == AttackType::Steady ? 1 : hero.speed;
    const auto seconds = static_cast<float>((hero.walking ? walkingPace * 2.4 : hero.speed) * 0.8);
    hero.runAction(
        act::sequence({act::moveTo(seconds, target), act::call([this, &hero] { enemyAwayEnd(hero); })}),
        hero.actionTag);
}

void CombatLayer::enemyAwayEnd(Enemy& hero) {
    hero.walking = hero.running = false;
    storeHero(hero);
}

// Besides finding the target it turns the hero towards it, so a call is not a mere query.
Point CombatLayer::enemyEndPosition(Enemy& hero) const {
    const auto inSight = [&](const Node& unit) {
        // Without a sight limit every unit on the floor is noticed; with 200, one at exactly 200
        // still is.
        return !rules.path.sight || (unit.position() - hero.position()).length() <= *rules.path.sight;
    };
    const auto lures = [&](const Trap& trap) {
        return combat::trapLures(trap.special, hero.enemyno, hero.type) && inSight(trap);
    };
    const combat::HeroStep step = combat::heroStep(rules.path, plan,
                                                   {.position = hero.position(),
                                                    .movetype = hero.movetype,
                                                    .monster = firstOnFloor(monsters, hero.floorNo, inSight),
                                                    .bait = firstOnFloor(traps, hero.floorNo, lures)});
    hero.setFlipX(step.facesLeft);
    return step.to;
}

void CombatLayer::enemyNextFloor(Enemy& hero) {
    // Expects floorNo to name the new floor already.
    floors.node(hero.floorNo)->add(refTo(hero), {.z = 1000 - static_cast<int>(hero.position().y)});
    // All of them: one may carry a wait that would free the hero in the middle of its next fight.
    while (hero.removeChildByTag(effects::kOnHero)) continue;
    hero.removeChildByTag(effects::kHeroBind);
    walkIn(hero);
    // Saves a spot in the middle of the entry line, because walkIn has just put the hero outside
    // the right edge.
    saveHero(hero, EnemyStatus::Keep, {plan.width / 2, plan.entryLine()});
}

void CombatLayer::walkIn(Enemy& hero, float delay) {
    hero.setAnchor(anchor::bottom);
    hero.setPosition({plan.width + 30, plan.entryLine()});
    hero.setFlipX(true);
    // Keeps enemyUpdate from giving the hero a turn during the delay and the way in; enemyAwayEnd
    // clears it. On a plan 320 wide the hero starts at x 350.
    hero.walking = true;
    hero.changeEnemyAnime(Anime::Move);
    hero.runAction(act::sequence({act::delay(delay), act::moveTo(2, combat::entryPoint(plan)),
                                  act::call([this, &hero] { enemyAwayEnd(hero); })}));
}

}  // namespace vexhold
