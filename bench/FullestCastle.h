#pragma once

#include "castle/Castle.h"
#include "castle/Waves.h"

namespace vexhold::bench {

inline constexpr int kFloors = 3;
inline constexpr int kMonstersAFloor = 5;
inline constexpr int kTrapsAFloor = 4;

/// A castle whose losses can be made good, so that it is as full in its last minute as in its first.
class EndlessCastle : public MainGameLayer {
public:
    EndlessCastle() {
        // Out of reach, since his death would empty the castle.
        king->setPosition({-500, 0});
    }

    int heroes() const { return static_cast<int>(enemies.size()); }

    void restock() {
        for (const OwnedMonster& row : DB::getMonsListData(MonsStatus::Dead, kOffFloor)) {
            Monsters& monster = *addMonster(row.no % kFloors + 1, row.no, row.monsterno, row.personality);
            monster.setPosition(monsPosition());
            DB::setMonsStatus(row.no, monster.floorNo, MonsStatus::Normal, -1, 0, 0, "");
        }
        for (int floorNo = 1; floorNo <= kFloors; ++floorNo) {
            while (std::ranges::count(traps, floorNo, &Trap::floorNo) < kTrapsAFloor) {
                const int trapno = draw::below(DB::getTrapCnt()) + 1;
                test::Castle::ownTrap(trapno, floorNo);
                addTrap(floorNo, DB::getTrapListData(floorNo).back().no, trapno)->setPosition(monsPosition());
            }
        }
        for (auto count = enemies.size() + DB::getenemyList(kOffFloor).size(); count < waves::kMostHeroes;
             ++count) {
            DB::regEnemyStatus(draw::below(30) + 1, 0);
        }
    }
};

/// Three floors, each with all the monsters and traps it can hold, under attack by as many heroes as can
/// come.
class FullestCastle : public test::Castle {
public:
    FullestCastle() {
        beginAt(100);
        give(pref::maxfloor, kFloors);
        give(pref::monsbox, kFloors * kMonstersAFloor);
        for (int i = 0; i < kFloors * kMonstersAFloor; ++i) own(11 + 3 * i, (i + 1) % kFloors + 1);
        for (int i = 0; i < waves::kMostHeroes; ++i) invade(i % 30 + 1, i % kFloors + 1, {});
        open<EndlessCastle>().restock();
        toggleArea();
    }

    /// Due once a second, and no part of the game's own work.
    void restock() { current<EndlessCastle>().restock(); }

private:
    void TestBody() override {}
};

}  // namespace vexhold::bench
