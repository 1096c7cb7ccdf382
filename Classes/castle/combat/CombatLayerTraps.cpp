/*
 * Springs traps on heroes. trapSearchEnemy pairs a free trap with a free hero and marks both busy,
 * trapBattle draws for success a second later, and trapBattleEnd settles the outcome. A missed
 * trap is lost, a bomb burns down and is used up, and any other trap is free again after its
 * catch. Each path has to release whichever of the two stays in play.
 */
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

constexpr int kBombDamage = 35;

bool reactsTo(const Trap& trap, const Enemy& hero) {
    // A poison trap lets a poisoned hero pass, so its turn is not wasted on one it cannot change.
    return combat::trapTakes(trap.trapno, hero.enemyno, hero.type) &&
           !(trap.special == TrapSpecial::Poison && hero.poisoned);
}

/// A trap's sound has the number of its kind.
void playSoundOf(const Trap& trap) {
    Common::trapSoundData(static_cast<TrapSound>(trap.trapno));
}

}  // namespace

void CombatLayer::trapSearchEnemy() {
    for (const auto& trap : traps) {
        if (trap->busy || trap->held) continue;
        const Rect trigger = footBox(*trap);
        for (const auto& hero : enemies) {
            if (hero->floorNo != trap->floorNo || hero->busy) continue;
            if (!trigger.intersects(footBox(*hero)) || !reactsTo(*trap, *hero)) continue;
            // Marked at once, so that no later trap in this same pass takes the hero as well.
            trap->busy = hero->busy = true;
            trap->enemyTag = hero->actionTag;
            trapBattleStart(*trap, *hero);
            break;
        }
    }
}

void CombatLayer::trapBattleStart(Trap& trap, Enemy& hero) {
    halt(hero);
    hero.changeEnemyAnime(Anime::Stop);
    trap.changeTrapAnime(Anime::Move);
    const bool trapOnLeft = trap.position().x <= hero.position().x;
    trap.setFlipX(trapOnLeft);
    // The same value turns the two towards each other, because a flipped trap looks right and a
    // flipped hero looks left.
    hero.setFlipX(trapOnLeft);
    // The trap holds the hero weakly, since it may be gone within the second; trapBattle then gets
    // a null pointer.
    trap.runAction(act::sequence({act::delay(1), act::call([this, &trap, prey = weakTo(hero)] {
                                      trapBattle(trap, prey.lock().get());
                                  })}));
}

void CombatLayer::trapBattle(Trap& trap, Enemy* hero) {
    trap.enemyTag = 0;
    if (!inPlay(hero, trap.floorNo)) {
        // The prey is out of reach, so the trap is set again without a draw and without being
        // lost.
        trap.busy = false;
        return;
    }
    const bool hit =
        draw::below(100) <= combat::catchChance(rules.trap, trap.hold, hero->poisoned, hero->attacktype);
    // forgivesMiss is asked only after a failed draw.
    trap.caught = hit || forgivesMiss();
    trap.missed = !trap.caught;

    // A bomb keeps quiet until it goes off.
    const bool silent = hit && trap.special == TrapSpecial::Bomb;
    if (trap.caught && !silent && isSeen(hero->floorNo)) {
        playSoundOf(trap);
        if (trap.trapno == TrapNo::ElectricPlate) hero->changeEnemyAnime(Anime::Shock);
    }
    trapBattleEnd(trap, *hero);
}

void CombatLayer::trapBattleEnd(Trap& trap, Enemy& hero) {
    const bool seen = isSeen(trap.floorNo);
    if (trap.missed) {
        loseTrap(trap);
        if (seen) {
            Common::soundData(Sound::Break);
            effects::crumble(trap);
        } else {
            trap.removeFromParent();
        }
        hero.busy = false;
        return;
    }

    trap.caught = false;
    trap.changeTrapAnime(Anime::Stop);
    if (trap.special == TrapSpecial::Bomb) {
        // The trap stays busy while the fuse burns, so it cannot be sprung again, but the hero is
        // freed and may walk out of the blast.
        trapBomStart(trap);
        hero.busy = false;
        return;
    }
    trap.busy = false;
    if (trap.special != TrapSpecial::Poison) {
        fellHero(hero, HeroFall::Trapped);
        return;
    }

    poisonHero(hero);
    storeHero(hero, EnemyStatus::Poisoned);
    if (seen) {
        if (rules.trap.poisonRings) {
            Common::soundData(Sound::Gong);
        } else {
            Common::battleSoundData(BattleSound::Poison);
        }
        effects::burst(hero, "monster007.plist");
    }
    hero.busy = false;
    trapPoisoned();
}

void CombatLayer::trapBomStart(Trap& trap) {
    const Action pulse = act::sequence({act::scaleTo(0.4f, 1.5f), act::scaleTo(0.4f, 1)});
    // Five pulses of 0.8 seconds make a fuse of 4 seconds.
    trap.runAction(act::sequence({act::repeat(pulse, 5), act::call([this, &trap] { trapBomEnd(trap); })}));
}

void CombatLayer::trapBomEnd(Trap& trap) {
    playSoundOf(trap);
    effects::burst(trap, "Bom01.plist");
    const auto [width, height] = trap.contentSize();
    for (Enemy* hero :
         catchInBlast(trap.floorNo, {trap.position() - Point{width, height}, {3 * width, 3 * height}})) {
        throwHero(*hero, rules.trap.throwSeconds, rules.trap.landingY,
                  [this, hero] { trapBomEnemyEnd(*hero); });
    }
    loseTrap(trap);
    trap.runAction(act::sequence({act::delay(1), act::removeSelf()}));
}

void CombatLayer::trapBomEnemyEnd(Enemy& hero) {
    // A hero with 50 hp is left with 15; one with 30 ends at 0, not below, and falls.
    hero.hp = std::max(0, hero.hp - kBombDamage);
    showHp(hero);
    if (hero.hp == 0) {
        fellHero(hero, HeroFall::Bomb);
        return;
    }
    storeHero(hero);
    hero.busy = false;
}

}  // namespace vexhold
