/*
 * Carries a duel from the touch of two units to its after-effects. The search pairs a free monster
 * with a free hero and marks both busy; the start shows a quick strike or a brawl cloud and
 * schedules the verdict, which checks that both are still there, exchanges the blows and passes on
 * to the rules for the loser. The outcome may set off a blast or a quake, whose victims are
 * settled a moment later. The busy flag ties these steps together: a path that neither clears it
 * nor fells the unit must leave that to a later step, since the search skips busy units.
 */
#include <algorithm>
#include <utility>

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

constexpr int kCloudTags = 3000;
constexpr int kSelfDestructDamage = 40;
constexpr float kBlastFlightSeconds = 0.8f;
constexpr float kBlastLandingY = 140;

/// Nobody lifts a hand against the kind that tempted it.
bool spares(const Monsters& monster, const Enemy& hero) {
    return monster.tempted &&
           (hero.attacktype == AttackType::Temptation || hero.attacktype == AttackType::TemptationAll);
}

bool spares(const Enemy& hero, const Monsters& monster) {
    return hero.tempted && monster.special == Special::Temptation;
}

// Both sides must spare each other. When only one does, the duel goes on: the sparing side strikes
// with 0 and the other with its full blow.
bool isStalemate(const Monsters& monster, const Enemy& hero) {
    return spares(monster, hero) && spares(hero, monster);
}

/// Rolls for the specials that show at the end of a duel. Any other monster uses up no draw.
bool rollKnack(int special) {
    switch (special) {
        case Special::TakeAlong:
        case Special::Convert: return draw::below(10) < 6;
        case Special::LifeDrain: return draw::below(10) < 8;
        default: return false;
    }
}

/// The rarer the monster, the fiercer the words.
int firstSoundWord(int rare) {
    // Rarity 2 gives 8 and rarity 5 gives 2; a rarity outside 2 to 5 falls back to 10.
    return rare >= 2 && rare <= 5 ? 12 - 2 * rare : 10;
}

// Twice the monster's size, centred on its position: a monster of 100 by 80 at (300, 200) covers x
// 200 to 400 and y 120 to 280.
Rect blastArea(const Node& monster) {
    const auto [width, height] = monster.contentSize();
    return {monster.position() - Point{width, height}, {2 * width, 2 * height}};
}

// One and a half times the monster's size, rounded up to whole units: 100 by 80 at (300, 200)
// covers x 225 to 375 and y 140 to 260.
Rect quakeArea(const Node& monster) {
    const auto [width, height] = monster.contentSize();
    return {monster.position() - Point{std::ceil(0.75 * width), std::ceil(0.75 * height)},
            {std::ceil(1.5 * width), std::ceil(1.5 * height)}};
}

}  // namespace

// Monsters choose in list order, and each takes the first hero that fits. Both are marked busy at
// once, so a later monster in the same pass cannot take the same hero.
void CombatLayer::monsSearchEnemy() {
    for (const auto& monster : monsters) {
        if (monster->busy || monster->held) continue;
        const Rect feet = footBox(*monster);
        for (const auto& hero : enemies) {
            if (hero->floorNo != monster->floorNo || hero->busy || !feet.intersects(footBox(*hero))) continue;
            // Paired again at once, the two would never get the ticks in which temptation wears off.
            if (monster->enemyTag == hero->actionTag && isStalemate(*monster, *hero)) continue;
            monster->busy = hero->busy = true;
            monster->enemyTag = hero->actionTag;
            monsBattleStart(*monster, *hero);
            break;
        }
    }
}

void CombatLayer::monsBattleStart(Monsters& monster, Enemy& hero) {
    halt(monster);
    halt(hero);
    monster.changeMonsAnime(Anime::Run);
    hero.changeEnemyAnime(Anime::Run);
    const bool monsterOnLeft = monster.position().x <= hero.position().x;
    monster.setFlipX(monsterOnLeft);
    hero.setFlipX(monsterOnLeft);

    // Seconds pass before the verdict, and either unit may be gone by then. Weak references turn
    // that into a null, which monsBattle accepts, and the floor is noted now because the monster
    // may no longer be there to ask.
    const Action resolve =
        act::call([this, defender = weakTo(monster), invader = weakTo(hero), floorNo = monster.floorNo] {
            monsBattle(defender.lock().get(), invader.lock().get(), floorNo);
        });

    // The draw is made for these two specials alone. Values 0 to 3 out of 10 give the quick
    // strike, so it comes in 40 % of their duels.
    const bool quick = monster.special == Special::FirstStrike || monster.special == Special::Trickster;
    if (quick && draw::below(10) < 4) {
        hero.surprised = true;
        effects::attach(hero, "monster010.plist", effects::kStrike)
            .runAction(act::sequence({act::delay(0.2f), resolve, act::removeSelf()}));
        Common::battleSoundData(BattleSound::FirstStrike);
        // A parrying hero still counts as surprised; monsBattle reads the two facts together and
        // calls the duel off.
        if (hero.attacktype == AttackType::Parry) {
            effects::guard(hero, "guard2.plist", effects::kParry);
            hero.runAction(act::moveBy(0.6f, {0, -60}));
        }
        return;
    }

    const Point middle = (monster.position() + hero.position()) * 0.5f;
    const auto cloud = Sprite::create("battle1.png");
    floors.node(monster.floorNo)
        ->add(cloud, {.at = {std::trunc(middle.x), std::trunc(middle.y)},
                      .anchor = {0.5, 0.2},
                      .z = 1000,
                      .tag = monster.actionTag + kCloudTags});
    cloud->runAction(act::repeat(effects::brawl(), 2));
    // The verdict hangs on the cloud, not on a fighter, so stopping a fighter's actions does not
    // cancel it. It has to come before the removal, which ends the sequence.
    cloud->runAction(act::sequence({act::delay(2.8f), resolve, act::removeSelf()}));
    effects::addSoundWords(*cloud, cloud->contentSize().centre(), firstSoundWord(monster.rare));
    // The list holds the clouds weakly and does not keep them alive, so entries of finished duels
    // are dropped here before a new one joins.
    std::erase_if(duelClouds, [](const Weak<Node>& old) { return old.expired(); });
    duelClouds.push_back(cloud);
    Common::soundData(Sound::Duel);
}

// Either pointer may be null, and the monster is compared with the list before it is used. If one
// side is missing, the other is merely freed; a parry or a stalemate frees both without a blow.
void CombatLayer::monsBattle(Monsters* monster, Enemy* hero, int floorNo) {
    const bool monsterThere = std::ranges::find(monsters, monster, &Ref<Monsters>::get) != monsters.end();
    const bool heroThere = inPlay(hero, floorNo);
    // Reading the mark also clears it, so it cannot carry over into the hero's next duel.
    const bool surprised = heroThere && std::exchange(hero->surprised, false);
    const bool parried = surprised && hero->attacktype == AttackType::Parry;
    const bool stalemate = monsterThere && heroThere && !surprised && isStalemate(*monster, *hero);
    // A stalemate alone keeps the tag, by which monsSearchEnemy recognises the pair and passes
    // over it while both still spare each other.
    if (monsterThere && !stalemate) monster->enemyTag = 0;
    if (parried) hero->removeChildByTag(effects::kParry);
    if (!monsterThere || !heroThere || parried || stalemate) {
        if (monsterThere) monster->busy = false;
        if (heroThere) hero->busy = false;
        return;
    }

    const int monsterBlow = combat::duelBlow(
        monster->attack, combat::monsweakDamege(rules, monster->attribute, hero->type), hero->guard);
    const int heroBlow = combat::duelBlow(
        hero->attack, combat::enemyweakDamege(rules, hero->type, monster->attribute), monster->guard);
    combat::Duellist defender{monster->hp, spares(*monster, *hero) ? 0 : monsterBlow};
    // A surprised hero goes in with 0 hit points whatever it had left, and the result is written
    // back to it below.
    combat::Duellist invader{surprised ? 0 : hero->hp, spares(*hero, *monster) ? 0 : heroBlow};
    combat::exchangeBlows(defender, invader);
    monster->hp = defender.hp;
    hero->hp = invader.hp;
    monsBattleEnd(*monster, *hero);
}

void CombatLayer::monsBattleEnd(Monsters& monster, Enemy& hero) {
    // A monster without a valid maximum loses, whatever the exchange left it.
    if (monster.maxHp < 1) monster.hp = 0;
    showHp(monster);
    showHp(hero);
    // Rolled before the loser is known, so the number of draws depends only on the special and not
    // on the outcome.
    const bool knackWorks = rollKnack(monster.special);
    if (monster.hp < 1) {
        monsterLostDuel(monster, hero, knackWorks);
    } else {
        heroLostDuel(monster, hero, knackWorks);
    }
}

void CombatLayer::monsterLostDuel(Monsters& monster, Enemy& hero, bool knackWorks) {
    // The beaten monster leaves the list first, yet its node is still needed below for its floor
    // and the area of its blast.
    fellMonster(monster, true);
    storeHero(hero);
    if (monster.special == Special::TakeAlong && knackWorks) {
        fellHero(hero, HeroFall::TakenAlong);
        return;
    }
    hero.busy = false;
    if (monster.special != Special::SelfDestruct || !rules.selfDestruction) return;
    for (Enemy* blown : catchInBlast(monster.floorNo, blastArea(monster))) {
        // The result may drop below zero: 30 hit points become -10. Nothing falls yet, since
        // monsBomEnemyEnd judges the hero after the flight.
        blown->hp -= kSelfDestructDamage;
        throwHero(*blown, kBlastFlightSeconds, kBlastLandingY, [this, blown] { monsBomEnemyEnd(*blown); });
    }
}

void CombatLayer::heroLostDuel(Monsters& monster, Enemy& hero, bool knackWorks) {
    saveMonster(monster, MonsStatus::Keep);
    fellHero(hero, monster.special == Special::Convert && knackWorks ? HeroFall::Converted : HeroFall::Duel);

    if (monster.special == Special::LifeDrain && knackWorks) {
        monster.stopAllActions();
        constexpr Color kBlood{255, 0, 0};
        auto& glow = effects::attach(monster, "Healing.plist", effects::kOnMonster);
        glow.recolor(kBlood, kBlood);
        if (isSeen(monster.floorNo)) Common::battleSoundData(BattleSound::Drain);
        monster.hp = combat::drained(monster.hp, monster.maxHp);
        // On this path the monster is not freed here; it is still busy when it is handed on with 2
        // s to go.
        settleMonsterAfter(monster, glow, 2);
    } else {
        // A bound monster wins without setting off its quake or blast.
        if ((monster.special == Special::Quake || monster.special == Special::Blast) && !monster.bound) {
            monster.stopAllActions();
            monsBomEnd(monster);
        }
        monster.busy = false;
    }
    victorySettled();
}

// A blast throws heroes about without costing them hit points, while a quake costs hit points and
// throws nobody.
void CombatLayer::monsBomEnd(Monsters& monster) {
    if (monster.special == Special::Blast) {
        Common::battleSoundData(BattleSound::Gust);
        effects::burst(monster, "monster011.plist");
        for (Enemy* hero : catchInBlast(monster.floorNo, blastArea(monster))) {
            throwHero(*hero, kBlastFlightSeconds, kBlastLandingY, [this, hero] { monsBomEnemyEnd(*hero); });
        }
        return;
    }

    // One flag serves the whole screen. A second quake within the same second adds neither sound
    // nor shaking, but its hits below still count.
    if (!std::exchange(shaking, true)) {
        Common::battleSoundData(BattleSound::Quake);
        floors.node(monster.floorNo)
            ->runAction(
                act::repeat(act::sequence({act::moveBy(0.1f, {5, 0}), act::moveBy(0.1f, {-5, 0})}), 5));
        // The floor may be built again before it has stopped shaking.
        after(1, [this] { monsShakyFin(); });
    }
    for (Enemy* hero : catchInBlast(monster.floorNo, quakeArea(monster))) {
        // Parrying heroes lose nothing, but they too wait the second and are settled like the
        // rest.
        if (hero->attacktype != AttackType::Parry) {
            const double multiplier = combat::monsweakDamege(rules, monster.attribute, hero->type);
            hero->hp = std::max(0, hero->hp - combat::quakeHit(monster.attack, multiplier));
        }
        hero->runAction(act::sequence({act::delay(1), act::call([this, hero] { monsBomEnemyEnd(*hero); })}));
    }
}

// Common end for heroes caught in a blast or quake, hurt or not. A survivor is stored before it is
// freed.
void CombatLayer::monsBomEnemyEnd(Enemy& hero) {
    showHp(hero);
    if (hero.hp < 1) {
        fellHero(hero, HeroFall::Blast);
        return;
    }
    storeHero(hero);
    hero.busy = hero.blownAway = false;
}

}  // namespace vexhold
