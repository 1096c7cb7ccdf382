#pragma once

#include <gmock/gmock.h>

#include "castle/combat/CombatLayer.h"
#include "castle/combat/UnitCodes.h"
#include "engine/Engine.h"
#include "engine/system/Audio.h"
#include "support/Dice.h"
#include "support/Journey.h"

namespace vexhold::test {

/// Two floors, the lower one in view, and no clock: a test calls the ticks and searches itself. What the
/// rules report through the hooks is written down.
class Arena : public CombatLayer {
public:
    explicit Arena(const CombatRules& rules) : CombatLayer(rules) {
        floors.layOut(2, 1, 0);
        floors.build(2, "kingchair.png");
        floors.build(1);
        addKing(1);
    }

    // Every unit has the same plain numbers, whatever the master data says of its kind.

    Monsters& monster(int special = Special::None, engine::Point at = {100, 200}, int floorNo = 1) {
        Monsters& unit = *addMonster(floorNo, nextRow++, 1, Personality::None);
        standardise(unit, at);
        unit.special = special;
        unit.attribute = Attribute::None;
        unit.type = WanderRule::Anywhere;
        return unit;
    }

    Enemy& hero(int attacktype = AttackType::None, engine::Point at = {100, 200}, int floorNo = 1) {
        Enemy& unit = *addHero(floorNo, nextRow++, 1);
        standardise(unit, at);
        unit.attacktype = attacktype;
        unit.type = Attribute::None;
        unit.movetype = 1;
        return unit;
    }

    Trap& trap(int trapno, engine::Point at = {100, 200}) {
        Trap& unit = *addTrap(1, nextRow++, trapno);
        unit.setPosition(at);
        unit.hold = 60;
        kept.push_back(engine::refTo(unit));
        return unit;
    }

    using CombatLayer::clearHeroes, CombatLayer::kingSays;
    using CombatLayer::enemies, CombatLayer::floors, CombatLayer::king, CombatLayer::monsters,
        CombatLayer::traps;
    using CombatLayer::enemyUpdate, CombatLayer::monsUpdate, CombatLayer::enemyAttackSearch,
        CombatLayer::monsAttackSearch;
    using CombatLayer::kingSearchEnemy, CombatLayer::monsSearchEnemy, CombatLayer::trapSearchEnemy;

    int nextRow = 1;
    bool forgiving = false;
    std::vector<std::string> events;
    std::vector<HeroFall> falls;
    std::vector<MonsStatus> monsterSaves;
    std::vector<EnemyStatus> heroSaves;

private:
    void standardise(Unit& unit, engine::Point at) {
        unit.hp = unit.maxHp = 100;
        unit.attack = 20;
        unit.guard = 4;
        unit.speed = 2;
        unit.setPosition(at);
        kept.push_back(engine::refTo(unit));
    }

    void saveMonster(const Monsters&, MonsStatus status) override { monsterSaves.push_back(status); }
    void saveHero(const Enemy&, EnemyStatus status, engine::Point) override { heroSaves.push_back(status); }
    MonsterFate monsterFell(const Monsters&) override {
        events.push_back("monster fell");
        return MonsterFate::Dead;
    }
    void heroFell(const Enemy&, HeroFall fall) override { falls.push_back(fall); }
    void enemyDelete(Enemy& hero) override {
        events.push_back("hero deleted");
        CombatLayer::enemyDelete(hero);
    }
    void heroLeft(const Enemy&) override { events.push_back("hero left"); }
    void victorySettled() override { events.push_back("victory"); }
    bool forgivesMiss() override { return forgiving; }
    void trapPoisoned() override { events.push_back("poisoned"); }
    void trapLost(const Trap&) override { events.push_back("trap lost"); }
    void kingReached() override { events.push_back("king reached"); }
    void kingDead() override { events.push_back("king dead"); }

    /// So that a test can still look at a unit that has gone.
    std::vector<engine::Ref<engine::Node>> kept;
};

enum Variant { kCastle, kBattle, kHunt };

/// Runs a test once under the rules of each screen.
class Fight : public Journey, public testing::WithParamInterface<Variant> {
protected:
    void SetUp() override {
        begin();
        newArena();
    }

    void newArena() { arena = &open<Arena>(by(kCastleRules, kBattleRules, kHuntRules)); }

    template <class T>
    static T by(T castle, T battle, T hunt) {
        return GetParam() == kCastle ? castle : GetParam() == kBattle ? battle : hunt;
    }

    /// Lets time pass, in which exactly these draws are made.
    void play(double seconds, Dice::Rolls rolls = {}) {
        const Dice dice(std::move(rolls));
        wait(seconds);
    }

    /// Runs a tick or a search, which makes exactly these draws.
    void step(void (CombatLayer::*operation)(), Dice::Rolls rolls = {}) {
        const Dice dice(std::move(rolls));
        (arena->*operation)();
    }

    Arena* arena = nullptr;
};

inline std::string variantName(const testing::TestParamInfo<Variant>& info) {
    return std::array{"Castle", "Battle", "Hunt"}[info.param];
}

inline const auto kEveryVariant = testing::Values(kCastle, kBattle, kHunt);

}  // namespace vexhold::test
