/*
 * Keeps the monsters, traps and heroes of a fight and takes them through arrival, fall, climb and
 * removal. A unit that joins is both a child of its floor's node and an entry in one list, with
 * `floorNo` naming the floor. The list decides who still takes part: a unit that falls is struck
 * off first, then the outcome is reported through calls such as monsterFell() or heroFell(), while
 * the floor keeps the node alive for its last scene. Scenes are played only on floors that are
 * seen.
 */
#include "castle/combat/CombatLayer.h"

#include <algorithm>
#include <utility>

#include "castle/combat/Arithmetic.h"
#include "castle/combat/Effects.h"
#include "castle/combat/UnitCodes.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

/// A trap of this `type` lies concealed.
constexpr int kHiddenTrap = 2;

// Puts a new unit on its floor and in its list, or does neither: a missing floor, an unknown kind
// or a failed create() gives null. The list and the floor own the unit, so the pointer is only for
// use while one of them holds it.
template <class T, class Kind>
T* enlist(std::vector<Ref<T>>& list, Node* floor, int listNo, const std::optional<Kind>& kind, int kindNo) {
    const Ref<T> unit = floor && kind ? T::create(kindNo) : nullptr;
    if (!unit) return nullptr;
    unit->setKind(*kind);
    unit->setListNo(listNo);
    unit->floorNo = floor->tag();
    floor->add(unit, {.anchor = anchor::bottom});
    return list.emplace_back(unit).get();
}

/// The unit's floor still holds it afterwards.
template <class T>
void strikeOff(std::vector<Ref<T>>& list, const T& unit) {
    std::erase_if(list, [&](const Ref<T>& listed) { return listed.get() == &unit; });
}

// Ten half turns of 0.2 seconds last 2 seconds, as long as the shrinking and the fading beside
// them.
Action spinAway() {
    return act::spawn({act::scaleBy(2, 0.1f), act::fadeOut(2), act::repeat(act::rotateBy(0.2f, 180), 10)});
}

}  // namespace

CombatLayer::CombatLayer(const CombatRules& rules)
    : rules(rules), plan{.tall = ui::isTall()}, floors(*this, plan) {
    effects::preload();
}

Monsters* CombatLayer::addMonster(int floorNo, int listNo, int monsterno, Personality personality) {
    Monsters* monster = enlist(monsters, floors.node(floorNo), listNo, DB::findMonster(monsterno), monsterno);
    if (!monster) return nullptr;

    // enlist() has just filled in the plain numbers of the kind. The personality must be applied
    // to these once only, as a second pass would multiply them again.
    const auto stats =
        combat::withPersonality({monster->hp, monster->attack, monster->guard, monster->speed}, personality);
    monster->personality = personality;
    monster->hp = monster->maxHp = stats.hp;
    monster->attack = stats.attack;
    monster->guard = stats.guard;
    monster->speed = stats.speed;
    monster->monsAttributeSet();
    monster->changeMonsAnime(Anime::Initial);
    return monster;
}

Trap* CombatLayer::addTrap(int floorNo, int listNo, int trapno) {
    Trap* trap = enlist(traps, floors.node(floorNo), listNo, DB::findTrap(trapno), trapno);
    if (trap) trap->changeTrapAnime(trap->type == kHiddenTrap ? Anime::Mark : Anime::Stop);
    return trap;
}

Enemy* CombatLayer::addHero(int floorNo, int listNo, int enemyno) {
    Enemy* hero = enlist(enemies, floors.node(floorNo), listNo, DB::findEnemy(enemyno), enemyno);
    if (!hero) return nullptr;

    // Taken before any damage, since showHp() measures the bar against it.
    hero->maxHp = hero->hp;
    hero->enemyAttributeSet();
    hero->changeEnemyAnime(Anime::Initial);
    return hero;
}

// Empties the lists only; the nodes are not taken off the floor here.
void CombatLayer::forgetUnitsOf(int floorNo) {
    const auto isThere = [floorNo](const auto& unit) { return unit->floorNo == floorNo; };
    std::erase_if(monsters, isThere);
    std::erase_if(traps, isThere);
    std::erase_if(enemies, isThere);
}

void CombatLayer::clearHeroes() {
    // The member list is already empty when the first hero is removed, so code that runs during
    // the removal finds no heroes listed.
    for (const auto& hero : std::exchange(enemies, {})) hero->removeFromParent();
    for (const auto& cloud : std::exchange(duelClouds, {})) {
        // The clouds are held weakly: one that has already gone locks to null and is passed over.
        if (const auto node = cloud.lock()) node->removeFromParent();
    }
    for (const auto& monster : monsters) {
        // A tag other than 0 ties the monster to a hero. Only those are freed; a monster that is
        // busy for another reason stays busy.
        if (std::exchange(monster->enemyTag, 0) != 0) monster->busy = false;
    }
    for (const auto& trap : traps) {
        if (std::exchange(trap->enemyTag, 0) == 0) continue;
        trap->busy = trap->caught = false;
        trap->changeTrapAnime(Anime::Stop);
    }
}

Point CombatLayer::monsPosition(Attribute attribute) const {
    return combat::standingPoint(plan, rules.quickStandHigh && attribute == Attribute::Quick);
}

int CombatLayer::countSpecial(int special) const {
    return static_cast<int>(std::ranges::count(monsters, special, &Monsters::special));
}

// Looks for the address in the list before it reads floorNo, so a pointer to a hero who has since
// gone is not dereferenced. Keep the two tests in this order.
bool CombatLayer::inPlay(const Enemy* hero, int floorNo) const {
    return std::ranges::find(enemies, hero, &Ref<Enemy>::get) != enemies.end() && hero->floorNo == floorNo;
}

// Units stand on the middle of their bottom edge. For one of 60 by 90 at (100, 0) the box starts
// at (70, 0) and measures 30 by 30.
Rect CombatLayer::footBox(const Node& unit) {
    const Size size = unit.contentSize();
    return {unit.position() - Point{size.width / 2, 0}, {size.width / 2, size.height / 3}};
}

// Stopping a sequence also drops a call waiting at its end, so the flags are cleared here by hand.
// `busy` is left to the caller.
void CombatLayer::halt(Monsters& monster) {
    monster.stopAllActions();
    monster.walkingAway = monster.runningAway = false;
}

void CombatLayer::halt(Enemy& hero) {
    hero.stopAllActions();
    hero.walking = hero.running = false;
}

void CombatLayer::showHp(Unit& unit) {
    // Hit points may be below 0 after a duel and show as an empty bar. The test of maxHp also
    // prevents a division by zero.
    unit.hpSet(unit.hp > 0 && unit.maxHp > 0 ? static_cast<float>(unit.hp) / static_cast<float>(unit.maxHp)
                                             : 0);
}

void CombatLayer::storeHero(const Enemy& hero, EnemyStatus status) {
    saveHero(hero, status, hero.position());
}

void CombatLayer::fellMonster(Monsters& monster, bool inDuel) {
    // From here on only the floor holds the monster. It is off the list before monsterFell() runs,
    // so that call sees only those still standing.
    strikeOff(monsters, monster);
    const MonsterFate fate = monsterFell(monster);
    if (!isSeen(monster.floorNo)) {
        monster.removeFromParent();
        return;
    }

    if (inDuel && rules.selfDestruction && monster.special == Special::SelfDestruct) {
        Common::trapSoundData(TrapSound::Explosion);
        effects::burst(monster, "Bom01.plist");
    } else {
        Common::monsSoundData(monster.monsterno);
    }
    // Outside a duel, a monster with another fate keeps its running actions under the scene that
    // follows.
    if (inDuel || fate == MonsterFate::Dead) monster.stopAllActions();
    if (fate == MonsterFate::Won) {
        effects::crumble(monster);
        return;
    }
    effects::raiseSoul(monster, "soul2.png");
    monster.monsHpView(false);
    // The node goes 5.6 seconds later (0.6 + 2 + 3), long after the monster has stopped counting.
    monster.runAction(act::sequence({act::delay(0.6f), act::fadeOut(2), act::delay(3), act::removeSelf()}));
}

void CombatLayer::fellHero(Enemy& hero, HeroFall fall) {
    strikeOff(enemies, hero);
    heroFell(hero, fall);
    if (!isSeen(hero.floorNo)) {
        enemyDelete(hero);
        return;
    }

    // The removal is the last step of the hero's own action, so stopping his actions after this
    // would leave him on the floor. Any stop has to come before leave().
    const auto leave = [&](Action scene) {
        hero.runAction(act::sequence(
            {act::delay(0.6f), std::move(scene), act::call([this, &hero] { enemyDelete(hero); })}));
    };
    if (fall == HeroFall::TakenAlong || fall == HeroFall::Converted) {
        Common::battleSoundData(BattleSound::SpunAway);
        // Makes him spin about his middle and not about his feet.
        hero.setAnchor(anchor::centre);
        hero.enemyHpView(false);
        leave(spinAway());
        return;
    }
    Common::soundData(Sound::HeroBeaten);
    if (fall == HeroFall::Trapped) {
        leave(act::sequence({act::blink(2, 4), act::fadeOut(1)}));
        return;
    }
    // Must stay ahead of leave(). The loser of a duel moves on while he fades unless the rules
    // freeze him.
    if (fall != HeroFall::Duel || rules.duelLoserFreezes) hero.stopAllActions();
    effects::raiseSoul(hero, "soul1.png");
    hero.enemyHpView(false);
    leave(act::sequence({act::fadeOut(2), act::delay(rules.heroLingerSeconds)}));
}

void CombatLayer::enemyDelete(Enemy& hero) {
    hero.removeFromParent();
}

void CombatLayer::climb(Enemy& hero) {
    // Keeps the hero alive through this call: off his floor and struck from the list, he might
    // have no other owner when heroLeft() reads him.
    const Ref<Enemy> climber = refTo(hero);
    // Whatever held the hero is left behind, but the particles playing on it go along.
    hero.stopAllActions();
    hero.removeFromParent(false);
    if (hero.floorNo >= floors.maxFloor()) {
        strikeOff(enemies, hero);
        heroLeft(hero);
        return;
    }
    // He stays on the list but has no parent at this point. The new floorNo is set before
    // enemyNextFloor() so that it finds the floor he is going to.
    ++hero.floorNo;
    hero.walking = hero.running = hero.busy = false;
    enemyNextFloor(hero);
}

void CombatLayer::loseTrap(Trap& trap) {
    // The trap's node stays on its floor, and trapLost() is told once the list no longer holds it.
    strikeOff(traps, trap);
    trapLost(trap);
}

std::vector<Enemy*> CombatLayer::catchInBlast(int floorNo, Rect area) {
    std::vector<Enemy*> caught;
    for (const auto& hero : enemies) {
        // A busy hero is passed over, so one caught by an earlier blast is not caught twice. Those
        // returned are halted and marked, and still belong to the list.
        if (hero->floorNo != floorNo || hero->busy || !hero->boundingBox().intersects(area)) continue;
        halt(*hero);
        hero->busy = hero->blownAway = true;
        caught.push_back(hero.get());
    }
    return caught;
}

// `settle` runs 2 seconds after the landing. Halting the hero before then would drop it, and the
// marks set by catchInBlast() are not cleared here.
void CombatLayer::throwHero(Enemy& hero, float seconds, float landingY, std::function<void()> settle) {
    hero.runAction(act::sequence(
        {act::moveTo(seconds, {combat::landingX(), landingY}), act::delay(2), act::call(std::move(settle))}));
}

// Unlike halt(), this leaves the running actions alone and only changes the flags.
void CombatLayer::takeHero(Enemy& hero) {
    hero.busy = true;
    hero.walking = hero.running = hero.blownAway = false;
}

void CombatLayer::poisonHero(Enemy& hero) {
    // Reads statusUp before it is cleared below. With a status-up, attack 40 falls to 10,
    // otherwise to 20; the guard is only halved. Each call weakens the numbers again, so call it
    // once per poisoning.
    hero.attack = combat::weakened(hero.attack, hero.statusUp);
    hero.guard = combat::weakened(hero.guard);
    hero.speed = combat::poisonedSpeed(hero.speed);
    hero.enemySetStatusUp(false);
    hero.enemySetPoison(true);
}

}  // namespace vexhold
