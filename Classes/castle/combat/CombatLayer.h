#pragma once

#include <string>
#include <vector>

#include "castle/combat/CombatRules.h"
#include "castle/combat/FloorStack.h"
#include "castle/combat/Spoils.h"
#include "core/Enemy.h"
#include "core/King.h"
#include "core/Monsters.h"
#include "core/Trap.h"
#include "engine/scene/Layer.h"

namespace vexhold {

struct HeroSkill;
struct MonsterSkill;

/// A screen on which monsters and heroes fight: the castle, a raided castle or a hunting ground. It owns the
/// floors and the units on them and holds every rule of the fight. A screen derives from it, hands it its
/// `CombatRules`, puts units on the floors, runs the ticks and searches while its clock runs, and says in the
/// hooks what a fall or a step means for the save.
///
/// A unit is in play while it is in one of the three lists; a beaten one leaves its list at once and stays on
/// its floor only to be seen dying. Tags repeat once row numbers pass 1000, so never look a unit up by one.
/// No rule changes a list while that list is being walked.
class CombatLayer : public engine::Layer {
protected:
    explicit CombatLayer(const CombatRules& rules);

    // Setting the stage. The three `add` functions put a unit with the numbers of its kind on a built floor
    // and into its list, and leave its position to the caller. They give null, and do nothing, for a kind
    // without a master row or a picture.

    /// At full hit points, with the personality applied.
    Monsters* addMonster(int floorNo, int listNo, int monsterno, Personality personality);
    Trap* addTrap(int floorNo, int listNo, int trapno);
    Enemy* addHero(int floorNo, int listNo, int enemyno);
    /// A king at ease in costume `kingno`, or in costume 1 when that one has no pictures.
    static engine::Ref<King> makeKing(int kingno);
    /// Seats a new `king` on the top floor.
    void addKing(int kingno);
    /// Takes the units of one floor out of the lists, before that floor is built again.
    void forgetUnitsOf(int floorNo);
    /// Takes every hero off the floors and out of the list, and frees whatever was fighting or catching one.
    /// No hook is called.
    void clearHeroes();

    /// Starts a hero at the right edge of its floor and, after `delay` seconds, walks it in. One draw.
    void walkIn(Enemy& hero, float delay = 0);
    /// A random spot on a floor. Two draws.
    engine::Point monsPosition(Attribute attribute = Attribute::None) const;
    /// Sets a unit's bar to the hit points it has.
    static void showHp(Unit& unit);
    /// How many monsters in play have that `special`.
    int countSpecial(int special) const;

    // The clock. A screen schedules the ticks every `kTickSeconds` and calls the searches every frame.

    static constexpr float kTickSeconds = 0.5f;
    void monsUpdate();
    void enemyUpdate();
    /// Gives the king the look that suits his state, or now and then a new pose.
    virtual void kingUpdate();

    void monsSearchEnemy();
    void trapSearchEnemy();
    /// Keeps the king's `panic` up to date. When a free hero touches him, the hero is busy, the king `dead`,
    /// `kingReached` is called and the brawl is shown; `kingDead` follows 2 s later.
    void kingSearchEnemy();

    /// Has the king say a random one of `lines`, in the manner of that mood. No lines, no speech.
    void kingSays(const std::vector<std::string>& lines, TweetType mood);
    /// Removes his speech bubble.
    void hushKing();

    // Hooks. The empty ones are all that the raids need, since only the castle is saved as it fights.

    /// A unit has moved, or its hit points or status have changed.
    virtual void saveMonster(const Monsters& /*monster*/, MonsStatus /*status*/) {}
    virtual void saveHero(const Enemy& /*hero*/, EnemyStatus /*status*/, engine::Point /*at*/) {}

    enum class MonsterFate { Dead, Won };
    /// A monster has been beaten and has left the list. `Won` shows it leaving with the hunters.
    virtual MonsterFate monsterFell(const Monsters& monster) = 0;

    /// A hero has been beaten or caught and has left the list; `enemyDelete` will follow.
    virtual void heroFell(const Enemy& hero, HeroFall fall) = 0;
    /// A fallen hero is removed from its floor: after its death scene, or at once on a floor not shown.
    virtual void enemyDelete(Enemy& hero);
    /// A hero has climbed out of the top floor and has left the list.
    virtual void heroLeft(const Enemy& hero) = 0;
    /// A duel or a skill that felled a hero is fully settled.
    virtual void victorySettled() {}

    /// Asked when a trap misses; true turns the miss into a hit.
    virtual bool forgivesMiss() { return false; }
    /// A trap has poisoned a hero.
    virtual void trapPoisoned() {}
    /// A trap has broken or exploded and has left the list.
    virtual void trapLost(const Trap& /*trap*/) {}

    /// A hero has reached the king.
    virtual void kingReached() {}
    /// The brawl with the king is over.
    virtual void kingDead() {}

    // For rules of a screen's own that strike heroes.

    /// Marks a hero busy and no longer on the move. A move that is running goes on.
    static void takeHero(Enemy& hero);
    static void poisonHero(Enemy& hero);
    /// After `seconds`, frees a taken hero or, without hit points, fells it.
    void settleHeroAfter(Enemy& hero, float seconds);

    const CombatRules rules;
    const FloorPlan plan;
    FloorStack floors;
    /// In the order of their arrival, which decides who is "the first" in every rule.
    std::vector<engine::Ref<Monsters>> monsters;
    std::vector<engine::Ref<Enemy>> enemies;
    std::vector<engine::Ref<Trap>> traps;
    /// Null on a hunting ground.
    engine::Ref<King> king;

    // The steps of the rules. A screen has no need to call these.

    // Moving (CombatLayerMoves.cpp)
    void monsterTurn(Monsters& monster);
    bool monsterBreaksFree(Monsters& monster);
    void monsterRoams(Monsters& monster, bool running);
    engine::Point wanderTarget(const Monsters& monster) const;
    void monsAway(Monsters& monster);
    void monsAwayEnd(Monsters& monster);
    void heroTurn(Enemy& hero);
    bool heroBreaksFree(Enemy& hero);
    void heroAdvances(Enemy& hero, bool running);
    void enemyAway(Enemy& hero);
    void enemyAwayEnd(Enemy& hero);
    engine::Point enemyEndPosition(Enemy& hero) const;
    void enemyNextFloor(Enemy& hero);

    // Duels (CombatLayerDuels.cpp)
    void monsBattleStart(Monsters& monster, Enemy& hero);
    void monsBattle(Monsters* monster, Enemy* hero, int floorNo);
    void monsBattleEnd(Monsters& monster, Enemy& hero);
    void monsterLostDuel(Monsters& monster, Enemy& hero, bool knackWorks);
    void heroLostDuel(Monsters& monster, Enemy& hero, bool knackWorks);
    void monsBomEnd(Monsters& monster);
    void monsBomEnemyEnd(Enemy& hero);
    void monsShakyFin() { shaking = false; }

    // Traps (CombatLayerTraps.cpp)
    void trapBattleStart(Trap& trap, Enemy& hero);
    void trapBattle(Trap& trap, Enemy* hero);
    void trapBattleEnd(Trap& trap, Enemy& hero);
    void trapBomStart(Trap& trap);
    void trapBomEnd(Trap& trap);
    void trapBomEnemyEnd(Enemy& hero);

    // Monster skills (CombatLayerMonsterSkills.cpp)
    void monsAttackSearch(Monsters& caster);
    static bool rallyCatchesOn();
    bool castOnHeroes(const Monsters& caster, const MonsterSkill& skill);
    bool afflictHero(const Monsters& caster, const MonsterSkill& skill, Enemy& hero);
    void strikeHero(const Monsters& caster, Enemy& hero);
    bool castOnMonster(const Monsters& caster, const MonsterSkill& skill);
    void settleMonsterAfter(Monsters& monster, engine::Node& effect, float seconds);
    void monsAttackEnd(Enemy& hero);
    void monsHealingEnd(Monsters& monster);

    // Hero skills (CombatLayerHeroSkills.cpp)
    void enemyAttackSearch(Enemy& caster);
    bool attackMonsters(Enemy& caster, const HeroSkill& skill);
    void afflictMonster(Enemy& caster, Monsters& monster);
    void strikeMonster(Enemy& caster, Monsters& monster);
    void supportHero(const HeroSkill& skill, Enemy& hero);
    bool pullMonster(const Enemy& caster);
    void settleAttackAfter(Monsters& monster, float seconds);
    static void holdUnderEffect(Enemy& hero, std::string_view particles);
    void enemyAttackEnd(Monsters& monster);
    static void enemyHealingEnd(Enemy& hero);
    void enemyMoveEnd(Monsters& monster);
    static void enemyMoveSound();

    // Shared by the rules (CombatLayer.cpp)
    bool isSeen(int floorNo) const { return floorNo == floors.shownFloor(); }
    bool inPlay(const Enemy* hero, int floorNo) const;
    static engine::Rect footBox(const engine::Node& unit);
    static void halt(Monsters& monster);
    static void halt(Enemy& hero);
    void storeHero(const Enemy& hero, EnemyStatus status = EnemyStatus::Keep);
    void fellMonster(Monsters& monster, bool inDuel);
    void fellHero(Enemy& hero, HeroFall fall);
    void climb(Enemy& hero);
    void loseTrap(Trap& trap);
    std::vector<Enemy*> catchInBlast(int floorNo, engine::Rect area);
    static void throwHero(Enemy& hero, float seconds, float landingY, std::function<void()> settle);

private:
    std::vector<engine::Weak<engine::Node>> duelClouds;
    bool shaking = false;
};

}  // namespace vexhold
