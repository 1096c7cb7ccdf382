/*
 * Casts the special skills of monsters. monsAttackSearch looks the caster's special up in kSkills
 * and hands it to castOnHeroes or castOnMonster, which pick targets on the caster's floor. Numbers
 * and flags change at once, but the target stays busy until a delayed end step, monsAttackEnd or
 * monsHealingEnd, shows its hp, saves it and frees it. A hero brought to 0 hp therefore falls only
 * in that end step, not while the list of heroes is being walked.
 */
#include <algorithm>
#include <array>
#include <cstdio>

#include "castle/combat/Arithmetic.h"
#include "castle/combat/CombatLayer.h"
#include "castle/combat/Effects.h"
#include "castle/combat/UnitCodes.h"
#include "core/Common.h"
#include "core/Random.h"
#include "engine/Engine.h"

namespace vexhold {

using namespace engine;

namespace {

enum class Effect { Hit, Poison, Tempt, Bind, KnockBack, Whim, Trick, Heal, Rally };
enum class Reach { One, All };

constexpr float kSettleSeconds = 2;
// The lowest y to which a knock back pushes a hero.
constexpr float kKnockBackFloor = 140;

}  // namespace

// Stands outside the unnamed namespace because member functions of CombatLayer take it as a
// parameter, so the class must be able to name it.
struct MonsterSkill {
    int special;
    Effect effect;
    Reach reach;
    std::string_view particles;
    BattleSound sound;
    // Share of maxHp given back, 0.08 being 8 percent. Rows that leave it out get zero.
    double healing;
};

namespace {

// The lookup takes the first row with a matching special, so each special may have one row only.
// Raise the size with every new row: too many rows do not compile, while too few leave zeroed ones
// at the end.
constexpr std::array<MonsterSkill, 21> kSkills{{
    {Special::Fire, Effect::Hit, Reach::One, "monster001.plist", BattleSound::Fire},
    {Special::Thunder, Effect::Hit, Reach::One, "monster002.plist", BattleSound::Thunder},
    {Special::FireAll, Effect::Hit, Reach::All, "monster001.plist", BattleSound::Fire},
    {Special::Wind, Effect::Hit, Reach::One, "monster004.plist", BattleSound::Wind},
    {Special::Psychic, Effect::Hit, Reach::One, "monster005.plist", BattleSound::Psychic},
    {Special::PsychicAll, Effect::Hit, Reach::All, "monster005.plist", BattleSound::Psychic},
    {Special::Poison, Effect::Poison, Reach::One, "monster007.plist", BattleSound::Poison},
    {Special::PoisonAll, Effect::Poison, Reach::All, "monster007.plist", BattleSound::Poison},
    {Special::Whim, Effect::Whim, Reach::One},
    {Special::Heal, Effect::Heal, Reach::One, "Healing.plist", BattleSound::Heal, 0.08},
    {Special::GreatHeal, Effect::Heal, Reach::One, "Healing.plist", BattleSound::Heal, 0.16},
    {Special::Bind, Effect::Bind, Reach::One, "monster008.plist", BattleSound::Bind},
    {Special::Temptation, Effect::Tempt, Reach::One, "monster009.plist", BattleSound::Tempt},
    {Special::WhimAll, Effect::Whim, Reach::All},
    {Special::Arrow, Effect::Hit, Reach::One, "enemy003.plist", BattleSound::Dart},
    {Special::BindAll, Effect::Bind, Reach::All, "monster008.plist", BattleSound::Bind},
    {Special::KnockBack, Effect::KnockBack, Reach::All, "guard3.plist", BattleSound::Guard},
    {Special::Trickster, Effect::Trick, Reach::One},
    {Special::Pierce, Effect::Hit, Reach::All, "monster012.plist", BattleSound::Fire},
    {Special::DeathBolt, Effect::Hit, Reach::One, "monster013.plist", BattleSound::Thunder},
    {Special::Rally, Effect::Rally, Reach::One, "enemy006.plist", BattleSound::Heal},
}};

/// Null for a special that is no skill.
constexpr const MonsterSkill* skillOf(int special) {
    const auto skill = std::ranges::find(kSkills, special, &MonsterSkill::special);
    return skill == kSkills.end() ? nullptr : &*skill;
}

// Carries the special Whim but the effect Hit, so a draw of it ends in strikeHero instead of being
// drawn again.
constexpr MonsterSkill kWhimWarble{Special::Whim, Effect::Hit, Reach::One, "monster005.plist",
                                   BattleSound::Warble};
// Each entry has one chance in six, so the doubled warble comes up twice in six. The pointers are
// dereferenced at compile time, so a special without a row in kSkills fails the build.
constexpr std::array kWhims{
    *skillOf(Special::Fire),  *skillOf(Special::Thunder), *skillOf(Special::Wind), kWhimWarble, kWhimWarble,
    *skillOf(Special::Poison)};
constexpr std::array kTricks{*skillOf(Special::Bind), *skillOf(Special::KnockBack)};

/// The skills that vary are drawn anew for each target.
const MonsterSkill& outcomeOf(const MonsterSkill& skill) {
    // Whim and Trick rows have neither particles nor sound of their own; castOnHeroes must use
    // what is returned here. The result refers to a constant table or to the argument, never to a
    // temporary.
    switch (skill.effect) {
        case Effect::Whim: return kWhims[static_cast<std::size_t>(draw::below(kWhims.size()))];
        case Effect::Trick: return kTricks[static_cast<std::size_t>(draw::below(kTricks.size()))];
        default: return skill;
    }
}

// Judges the skill before anything is drawn for it. A Whim passes for every hero, even if the draw
// then turns out to be poison for one already poisoned.
bool isWorthCasting(const MonsterSkill& skill, const Enemy& hero) {
    switch (skill.effect) {
        case Effect::Poison: return !hero.poisoned;
        case Effect::Tempt: return !hero.tempted;
        case Effect::Bind:
        case Effect::Trick: return !hero.bound && hero.speed != 0;
        default: return true;
    }
}

// Only one status can be stored, so the order decides: a hero both poisoned and bound is stored as
// poisoned.
EnemyStatus storedStatus(const Enemy& hero) {
    if (hero.poisoned) return EnemyStatus::Poisoned;
    if (hero.bound) return EnemyStatus::Bound;
    return hero.tempted ? EnemyStatus::Tempted : EnemyStatus::Keep;
}

}  // namespace

void CombatLayer::monsAttackSearch(Monsters& caster) {
    const MonsterSkill* skill = skillOf(caster.special);
    if (!skill || caster.tempted) return;
    // Only the local pointer changes to GreatHeal; caster.special stays Trickster. If no monster
    // on the floor needs healing, the turn passes without a trick.
    if (skill->effect == Effect::Trick && rules.tricksterHeals && draw::below(2) == 0) {
        skill = skillOf(Special::GreatHeal);
    }
    if (skill->effect == Effect::Rally) {
        // Without a hero on the floor there is nothing to rally against, and no draw is spent.
        if (std::ranges::find(enemies, caster.floorNo, &Enemy::floorNo) == enemies.end()) return;
        if (!rallyCatchesOn()) return;
    }
    const bool helps = skill->effect == Effect::Heal || skill->effect == Effect::Rally;
    // The caster makes its attack move only if the skill found a target.
    if (helps ? castOnMonster(caster, *skill) : castOnHeroes(caster, *skill)) caster.monsAttackMove();
}

bool CombatLayer::rallyCatchesOn() {
    const int roll = draw::below(3);
    engine::log("randno={}", roll);
    // Fails on 0 out of 0, 1 and 2, so a rally succeeds two times in three.
    return roll != 0;
}

bool CombatLayer::castOnHeroes(const Monsters& caster, const MonsterSkill& skill) {
    bool acted = false;
    for (const auto& hero : enemies) {
        if (hero->busy || hero->floorNo != caster.floorNo || hero->position().y <= plan.targetLine())
            continue;
        if (!isWorthCasting(skill, *hero)) continue;

        takeHero(*hero);
        const MonsterSkill& outcome = outcomeOf(skill);
        if (outcome.effect == Effect::Bind) {
            effects::showBind(*hero, effects::kHeroBind);
        } else {
            effects::burst(*hero, outcome.particles, effects::kOnHero);
        }
        if (!acted && isSeen(caster.floorNo)) Common::battleSoundData(outcome.sound);
        // A hero that is no target does not use up a skill of Reach::One; the loop tries the next.
        // The sound may then play again, since acted is still false.
        if (!afflictHero(caster, outcome, *hero)) continue;

        settleHeroAfter(*hero, kSettleSeconds);
        acted = true;
        if (skill.reach == Reach::One) break;
    }
    return acted;
}

/// Returns whether the hero counts as a target. One that does not has been dealt with.
bool CombatLayer::afflictHero(const Monsters& caster, const MonsterSkill& skill, Enemy& hero) {
    const bool immune = hero.attacktype == AttackType::Immune;
    switch (skill.effect) {
        case Effect::Poison:
            // Only a poison drawn from a Whim gets here with a poisoned hero, because
            // isWorthCasting has sorted out the rest. It counts as a target but changes nothing.
            if (hero.poisoned) return true;
            immune ? effects::guard(hero) : poisonHero(hero);
            return true;
        case Effect::Tempt: immune ? effects::guard(hero) : hero.enemySetTemptation(true); return true;
        case Effect::Bind:
            if (immune) {
                // castOnHeroes has already shown the bind, so it must come off again. The hero
                // still needs its own end step here, because the false returned makes the caller
                // skip it.
                hero.removeChildByTag(effects::kHeroBind);
                if (rules.tracesHeroBinds) std::puts("removChildByTag 602");
                effects::guard(hero);
                settleHeroAfter(hero, kSettleSeconds);
                return false;
            }
            halt(hero);
            // Reads statusUp, so it must run before the next line clears that flag.
            hero.attack = combat::weakened(hero.attack, hero.statusUp);
            hero.enemySetStatusUp(false);
            hero.enemySetBind(true);
            return true;
        case Effect::KnockBack: {
            if (hero.bound || hero.attacktype == AttackType::Steady || hero.speed == 0) {
                // No end step follows for this hero, so it has to be freed here or it would stay
                // busy.
                hero.busy = false;
                return false;
            }
            halt(hero);
            const Point at = hero.position();
            // From y 200 the hero lands at 150, from 170 at 140 and not 120. The push takes 0.8
            // seconds and is over before the hero is freed after 2.
            hero.runAction(act::moveTo(0.8f, {at.x, std::max(at.y - 50, kKnockBackFloor)}));
            return true;
        }
        default: strikeHero(caster, hero); return true;
    }
}

void CombatLayer::strikeHero(const Monsters& caster, Enemy& hero) {
    // Looks at the caster's own special, not at the outcome drawn, so a Whim neither pierces nor
    // kills outright.
    const bool pierces = caster.special == Special::Pierce;
    if (!pierces && (hero.attacktype == AttackType::Barrier || hero.attacktype == AttackType::Immune)) {
        effects::guard(hero);
        return;
    }
    if (pierces && hero.statusUp) {
        hero.enemySetStatusUp(false);
        hero.attack = combat::weakened(hero.attack);
    }
    const double multiplier = combat::monsweakDamege(rules, caster.attribute, hero.type);
    hero.hp = std::max(0, hero.hp - combat::skillHit(caster.attack, multiplier, hero.guard));

    if (caster.special != Special::DeathBolt) return;
    if (hero.attacktype == AttackType::Parry) {
        effects::guard(hero, "guard2.plist");
    } else if (draw::below(10) < 4) {
        // Draws 0 to 3 of 10 kill, which is 40 percent, on top of the ordinary damage. Zero hp is
        // enough, as monsAttackEnd fells the hero.
        hero.changeEnemyAnime(Anime::Shock);
        hero.hp = 0;
    }
}

bool CombatLayer::castOnMonster(const Monsters& caster, const MonsterSkill& skill) {
    const bool rally = skill.effect == Effect::Rally;
    const auto found = std::ranges::find_if(monsters, [&](const Ref<Monsters>& monster) {
        // The first match in list order wins, not the weakest, and it may be the caster itself.
        // Skipping monsters with statusUp keeps a second rally from doubling the same attack
        // again.
        return !monster->busy && !monster->held && monster->floorNo == caster.floorNo &&
               (rally ? !monster->statusUp : monster->hp != monster->maxHp);
    });
    if (found == monsters.end()) return false;

    Monsters& target = **found;
    target.busy = true;
    if (isSeen(target.floorNo) || (rally && rules.rallyHeardEverywhere)) Common::battleSoundData(skill.sound);
    if (rally) {
        target.attack = combat::doubled(target.attack);
        target.monsSetStatusUp(true);
    } else {
        target.hp = combat::healed(target.hp, target.maxHp, skill.healing);
    }
    settleMonsterAfter(target, effects::attach(target, skill.particles, effects::kOnMonster), kSettleSeconds);
    return true;
}

void CombatLayer::settleHeroAfter(Enemy& hero, float seconds) {
    hero.runAction(act::sequence({act::delay(seconds), act::call([this, &hero] { monsAttackEnd(hero); })}));
}

/// The wait runs on the effect, because a monster that heals itself stops its own actions to hop.
void CombatLayer::settleMonsterAfter(Monsters& monster, Node& effect, float seconds) {
    effect.runAction(act::sequence(
        {act::delay(seconds), act::call([this, &monster] { monsHealingEnd(monster); }), act::removeSelf()}));
}

void CombatLayer::monsAttackEnd(Enemy& hero) {
    showHp(hero);
    if (hero.hp <= 0) {
        // Returns without clearing busy, so the searches that skip busy heroes leave this one
        // alone from here on.
        fellHero(hero, HeroFall::Skill);
        victorySettled();
        return;
    }
    storeHero(hero, storedStatus(hero));
    hero.busy = false;
}

void CombatLayer::monsHealingEnd(Monsters& monster) {
    showHp(monster);
    monster.busy = false;
    saveMonster(monster, monster.statusUp ? MonsStatus::StatusUp : MonsStatus::Keep);
}

}  // namespace vexhold
