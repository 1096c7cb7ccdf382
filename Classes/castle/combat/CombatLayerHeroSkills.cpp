/*
 * Lets heroes use their skills on the units of their own floor. A search looks up the caster's row
 * in the table and, by its kind, attacks monsters, supports heroes or pulls one monster over.
 * Effects on hit points and status are applied at once, but the unit touched is usually kept busy
 * until a delayed step updates its bar and frees it. Monsters are felled only in that delayed
 * step, never during the search, because felling takes them out of the list being walked.
 */
#include <algorithm>
#include <array>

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

// One row of the skill table. Members left out of a row are zero, which makes One the default
// reach.
struct HeroSkill {
    enum Kind { Passive, Attack, Heal, Cure, Rally, Pull };
    enum Reach { One, All };

    int attacktype;
    Kind kind;
    // One stops the search after the first unit acted on; All carries on through the list.
    Reach reach;
    std::string_view particles;
    BattleSound sound;
    // Passed to combat::healed, and set only in the rows of kind Heal.
    double healing;
};

namespace {

using enum HeroSkill::Kind;
using enum HeroSkill::Reach;

/// The first row also serves every number that has no row.
constexpr std::array<HeroSkill, 25> kSkills{{
    {AttackType::Fire, Attack, One, "monster001.plist", BattleSound::Fire},
    {AttackType::ThunderAll, Attack, All, "monster002.plist", BattleSound::Thunder},
    {AttackType::Arrow, Attack, One, "enemy003.plist", BattleSound::Arrow},
    {AttackType::Gun, Attack, One, "enemy003.plist", BattleSound::Shot},
    {AttackType::HolyLight, Attack, One, "enemy005.plist", BattleSound::Holy},
    {AttackType::Snipe, Attack, One, "enemy003.plist"},  // Its sound is the screen's choice.
    {AttackType::Halve, Attack, One, "Bom01.plist", BattleSound::Explosion},
    {AttackType::Bind, Attack, One, "monster008.plist", BattleSound::Bind},
    {AttackType::Temptation, Attack, One, "monster009.plist", BattleSound::Tempt},
    {AttackType::TemptationAll, Attack, All, "monster009.plist", BattleSound::Tempt},
    {AttackType::Petrify, Attack, One, "monster005.plist", BattleSound::Psychic},
    {AttackType::Heal, Heal, One, "Healing.plist", BattleSound::Heal, 0.1},
    {AttackType::GreatHeal, Heal, One, "Healing.plist", BattleSound::Heal, 0.3},
    {AttackType::HealAll, Heal, All, "Healing.plist", BattleSound::Heal, 0.2},
    {AttackType::Cure, Cure, All, "Healing2.plist", BattleSound::Heal},
    {AttackType::Rally, Rally, One, "enemy006.plist", BattleSound::Heal},
    {AttackType::RallyAll, Rally, All, "enemy006.plist", BattleSound::Heal},
    {AttackType::Pull, Pull},
    {AttackType::None, Passive},
    {AttackType::Idle, Passive},
    {AttackType::Barrier, Passive},
    {AttackType::Immune, Passive},
    {AttackType::Steady, Passive},
    {AttackType::TrapSense, Passive},
    {AttackType::Parry, Passive},
}};

// An unlisted number therefore attacks a single monster, so a new passive type needs a row of its
// own to stay idle.
const HeroSkill& skillOf(int attacktype) {
    const auto skill = std::ranges::find(kSkills, attacktype, &HeroSkill::attacktype);
    return skill == kSkills.end() ? kSkills.front() : *skill;
}

bool tempts(int attacktype) {
    return attacktype == AttackType::Temptation || attacktype == AttackType::TemptationAll;
}

bool isMissile(int attacktype) {
    return attacktype == AttackType::Arrow || attacktype == AttackType::Gun ||
           attacktype == AttackType::Snipe;
}

// Enlightened undead are exempt and are treated like the living.
bool fearsHolyLight(const Monsters& monster) {
    return combat::isUndead(monster.monsterno) && monster.personality != Personality::Enlightened;
}

// Distance plays no part: a free monster anywhere on the caster's floor is within reach.
bool isWithinReach(const Monsters& monster, const Enemy& caster) {
    return !monster.busy && !monster.held && monster.floorNo == caster.floorNo;
}

// Poison is looked at first, so an immune hero can still be cured, though it is neither healed nor
// rallied. The caster is not left out, so a hero may pick itself.
bool needs(const Enemy& hero, const HeroSkill& skill) {
    if (skill.kind == Cure) return hero.poisoned;
    if (hero.attacktype == AttackType::Immune) return false;
    return skill.kind == Rally ? !hero.statusUp : hero.hp != hero.maxHp;
}

// Turns the effects of poison back by arithmetic, not from remembered values, so it must run only
// once for each poisoning; needs sees to that by asking for the poisoned flag, which is cleared
// here.
void cure(Enemy& hero) {
    hero.attack = combat::doubled(hero.attack);
    hero.guard = combat::doubled(hero.guard);
    // Poison cannot slow the slowest kinds, so there is nothing to give back to them.
    if (const auto kind = DB::findEnemy(hero.enemyno)) {
        // A lower number is faster: a hero at 3 goes back to 2. Without a master row the speed is
        // left as it is.
        hero.speed = kind->speed == combat::kSlowest ? combat::kSlowest : hero.speed - 1;
    }
    hero.enemySetPoison(false);
    if (hero.statusUp) hero.enemySetStatusUp(true);
}

}  // namespace

// Does nothing for a tempted caster or on a screen whose rules switch hero skills off. The hop at
// the end is shown only if the skill found a target.
void CombatLayer::enemyAttackSearch(Enemy& caster) {
    const HeroSkill& skill = skillOf(caster.attacktype);
    if (!rules.heroSkills || skill.kind == Passive || caster.tempted) return;

    bool acted = false;
    if (skill.kind == Attack) {
        acted = attackMonsters(caster, skill);
    } else if (skill.kind != Pull) {
        for (const auto& hero : enemies) {
            if (hero->busy || hero->floorNo != caster.floorNo || !needs(*hero, skill)) continue;
            // Only the single rally has to pass this roll. A failure leaves the method at once,
            // before the draw further down and without a hop.
            if (skill.attacktype == AttackType::Rally && !rallyCatchesOn()) return;
            // The sound belongs to the use and not to the target, so a skill that reaches many
            // heroes plays it once.
            if (!acted && isSeen(hero->floorNo)) Common::battleSoundData(skill.sound);
            supportHero(skill, *hero);
            acted = true;
            if (skill.reach == One) break;
        }
    }
    // Every use makes this draw, though only the pull heeds it.
    const bool pulls = draw::below(4) <= 1;
    if (pulls && skill.kind == Pull) acted = pullMonster(caster);
    if (acted) caster.enemyAttackMove();
}

// Returns whether a monster was picked, even if it then shrugged the skill off. The caster's own
// number decides the effect; the row supplies only reach, particles and sound.
bool CombatLayer::attackMonsters(Enemy& caster, const HeroSkill& skill) {
    const int attacktype = caster.attacktype;
    const float skillLine = plan.tall ? 140 : rules.shortSkillLine;
    bool acted = false;
    for (const auto& monster : monsters) {
        if (!isWithinReach(*monster, caster)) continue;
        // Monsters that do not fear the light are passed over half of the time. This comes before
        // the height check, so the draw is used up even by a caster standing too low.
        if (attacktype == AttackType::HolyLight && !fearsHolyLight(*monster) && draw::below(2) == 0) continue;
        // The caster has to stand above this line, or none of its attacks start.
        if (caster.position().y <= skillLine) continue;
        if ((attacktype == AttackType::Bind && monster->bound) || (tempts(attacktype) && monster->tempted))
            continue;

        monster->busy = true;
        // Only the flags of the move are cleared here; Bind is the one attack that also halts the
        // monster.
        monster->walkingAway = monster->runningAway = monster->resting = false;
        if (attacktype == AttackType::Bind) {
            effects::showBind(*monster, effects::kMonsterBind);
        } else {
            effects::burst(*monster, skill.particles, effects::kOnMonster);
        }
        if (!acted && isSeen(caster.floorNo)) {
            Common::battleSoundData(attacktype == AttackType::Snipe ? rules.snipeSound : skill.sound);
        }
        afflictMonster(caster, *monster);
        acted = true;
        if (skill.reach == One) break;
    }
    return acted;
}

void CombatLayer::afflictMonster(Enemy& caster, Monsters& monster) {
    if (caster.attacktype == AttackType::HolyLight) {
        if (!fearsHolyLight(monster)) {
            // The light was only for show, so the monster is freed without a wait.
            monster.busy = false;
            return;
        }
        monster.hp = 0;
    } else if (caster.attacktype == AttackType::Bind) {
        halt(monster);
        // Has to read statusUp before the next line clears it, since the weakening depends on
        // whether the monster was strengthened.
        monster.attack = combat::weakened(monster.attack, monster.statusUp);
        monster.monsSetStatusUp(false);
        monster.monsSetBind(true);
    } else if (!tempts(caster.attacktype)) {
        strikeMonster(caster, monster);
        return;
    } else if (monster.special == Special::Chaste) {
        effects::guard(monster);
        settleAttackAfter(monster, 1);
        return;
    } else {
        monster.monsSetTemptation(true);
    }
    settleAttackAfter(monster, 2);
}

// The order of the cases matters: a barrier or an enlightened mind is asked first and so also
// stops halving and petrifying. Whatever the damage, a monster at 0 stays in play until
// settleAttackAfter has run its time.
void CombatLayer::strikeMonster(Enemy& caster, Monsters& monster) {
    const int attacktype = caster.attacktype;
    if (monster.special == Special::Barrier || monster.personality == Personality::Enlightened) {
        effects::guard(monster);
    } else if (attacktype == AttackType::Halve) {
        monster.hp = combat::halved(monster.hp);
    } else if (monster.special == Special::Reflect && isMissile(attacktype)) {
        effects::guard(monster);
        monster.busy = false;
        // The missile hits its sender with the sender's own attack but cannot fell it: 30 hit
        // points against an attack of 50 leave 1.
        caster.hp = std::max(1, caster.hp - caster.attack);
        holdUnderEffect(caster, "enemy003.plist");
        return;
    } else if (attacktype == AttackType::Petrify) {
        // One chance in six; otherwise the skill does no harm.
        if (draw::below(6) == 5) {
            monster.monsSetStorn();
            Common::battleSoundData(BattleSound::Stone);
            monster.hp = 0;
        }
    } else {
        const double multiplier = combat::enemyweakDamege(rules, caster.type, monster.attribute);
        monster.hp = std::max(0, monster.hp - combat::skillHit(caster.attack, multiplier, monster.guard));
        // An instant kill on a single value, so snipeOdds must be above 7 for it to happen at all;
        // odds of 100 make it one shot in a hundred.
        if (attacktype == AttackType::Snipe && draw::below(rules.snipeOdds) == 7) monster.hp = 0;
    }
    settleAttackAfter(monster, rules.skillHitSeconds);
}

void CombatLayer::supportHero(const HeroSkill& skill, Enemy& hero) {
    if (skill.kind == Heal) {
        hero.hp = combat::healed(hero.hp, hero.maxHp, skill.healing);
    } else if (skill.kind == Cure) {
        cure(hero);
    } else {
        // Called while the attack still has its old value; after the doubling, the stored hero
        // would carry the raised one.
        storeHero(hero, EnemyStatus::StatusUp);
        hero.attack = combat::doubled(hero.attack);
        hero.enemySetStatusUp(true);
    }
    holdUnderEffect(hero, skill.particles);
}

// Picks the farthest monster by squared distance, which gives the same order without a root: (30,
// 40) away counts 2500 and beats (0, 45) with 2025. Of equals the first in the list wins, and one
// exactly on the caster's spot is never chosen.
bool CombatLayer::pullMonster(const Enemy& caster) {
    Monsters* farthest = nullptr;
    float best = 0;
    for (const auto& monster : monsters) {
        const Point apart = monster->position() - caster.position();
        const float distance = apart.x * apart.x + apart.y * apart.y;
        if (!isWithinReach(*monster, caster) || distance <= best) continue;
        best = distance;
        farthest = monster.get();
    }
    if (!farthest) return false;

    Monsters& monster = *farthest;
    halt(monster);
    effects::burst(monster, "enemy007.plist", effects::kOnMonster);
    Common::battleSoundData(BattleSound::Lasso);
    if (rules.stubbornResistPull && monster.personality == Personality::Stubborn) {
        effects::guard(monster, "guard4.plist");
        // Resisting still counts as a use, so the caster hops. The monster was only halted and
        // never made busy.
        return true;
    }

    monster.busy = true;
    // Moving up by half the height makes up for the change of anchor, so the picture stays put and
    // then spins about its middle. A monster 80 high at y 200 goes to 240.
    monster.setPosition(monster.position() + Point{0, monster.contentSize().height / 2});
    monster.setAnchor(anchor::centre);
    monster.monsHpView(false);
    // Fixed now, so the monster flies to where the caster stood at the start, even if the caster
    // walks on.
    const Point overhead = caster.position() + Point{0, caster.contentSize().height};
    monster.runAction(
        act::sequence({act::delay(0.8f), act::moveBy(0.6f, {0, 40}), act::call(enemyMoveSound),
                       act::spawn({act::moveTo(1, overhead), act::rotateBy(0.8f, 8 * 360)}), act::delay(1.6f),
                       act::call([this, &monster] { enemyMoveEnd(monster); })}));
    return true;
}

void CombatLayer::enemyMoveSound() {
    Common::battleSoundData(BattleSound::Pull);
}

// Undoes the changed anchor, turn and hidden bar before saving, so that the saved position is
// again that of the feet. With the caster at y 200 and 100 high, a monster 80 high arrives centred
// at 300 and ends at 260.
void CombatLayer::enemyMoveEnd(Monsters& monster) {
    monster.setRotation(0);
    monster.setAnchor(anchor::bottom);
    monster.setPosition(monster.position() - Point{0, monster.contentSize().height / 2});
    monster.monsHpView(true);
    saveMonster(monster, MonsStatus::Keep);
    monster.busy = false;
}

// The wait is an action of the monster itself, so stopping all its actions too early would also
// drop the call that frees or fells it.
void CombatLayer::settleAttackAfter(Monsters& monster, float seconds) {
    monster.runAction(
        act::sequence({act::delay(seconds), act::call([this, &monster] { enemyAttackEnd(monster); })}));
}

void CombatLayer::enemyAttackEnd(Monsters& monster) {
    showHp(monster);
    if (monster.hp <= 0) {
        fellMonster(monster, false);
        return;
    }
    // One status is saved for a survivor, and being bound outranks being tempted when both apply.
    const MonsStatus unlessBound = monster.tempted ? MonsStatus::Tempted : MonsStatus::Keep;
    saveMonster(monster, monster.bound ? MonsStatus::Bound : unlessBound);
    monster.busy = false;
}

/// The wait runs on the effect, because a hero that helps itself stops its own actions to hop.
void CombatLayer::holdUnderEffect(Enemy& hero, std::string_view particles) {
    hero.busy = true;
    effects::attach(hero, particles, effects::kOnHero)
        .runAction(
            act::sequence({act::delay(1), act::call([&hero] { enemyHealingEnd(hero); }), act::removeSelf()}));
}

void CombatLayer::enemyHealingEnd(Enemy& hero) {
    showHp(hero);
    hero.busy = false;
}

}  // namespace vexhold
