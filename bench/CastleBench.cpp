// An hour of the fullest castle, undrawn, with its save in memory. The counters are game seconds a second.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "castle/Castle.h"
#include "castle/Waves.h"

namespace vexhold {
namespace {

constexpr int kFloors = 3;
constexpr int kMonstersAFloor = 5;
constexpr int kTrapsAFloor = 4;

/// Makes good every loss within a second, so that the castle is as full in its last minute as in its first.
class EndlessCastle : public MainGameLayer {
public:
    EndlessCastle() {
        // Out of reach, since his death would empty the castle.
        king->setPosition({-500, 0});
        restock();
        schedule(&EndlessCastle::restock, 1);
    }

    double meanHeroes() const { return heroSeconds / restocks; }

private:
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
        heroSeconds += static_cast<double>(enemies.size());
        ++restocks;
    }

    double heroSeconds = 0;
    int restocks = 0;
};

class Siege : public test::Castle {
public:
    Siege() {
        beginAt(100);
        give(pref::maxfloor, kFloors);
        give(pref::monsbox, kFloors * kMonstersAFloor);
        for (int i = 0; i < kFloors * kMonstersAFloor; ++i) own(11 + 3 * i, (i + 1) % kFloors + 1);
        for (int i = 0; i < waves::kMostHeroes; ++i) invade(i % 30 + 1, i % kFloors + 1, {});
        open<EndlessCastle>();
        toggleArea();
    }

    /// Plays a minute, and returns how many times faster than real time it went.
    double playMinute() {
        const auto start = std::chrono::steady_clock::now();
        wait(60);
        return 60 / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    void TestBody() override {}
};

void anHourOfTheFullestCastle(benchmark::State& state) {
    setenv("TMPDIR", "/dev/shm", 1);
    Siege siege;
    std::vector<double> speeds;
    for (auto _ : state) speeds.push_back(siege.playMinute());
    if (!siege.castle().isFighting()) state.SkipWithError("the battle stopped");
    state.counters["first_minute"] = speeds.front();
    state.counters["last_minute"] = speeds.back();
    state.counters["slowest_minute"] = std::ranges::min(speeds);
    state.counters["heroes"] = siege.current<EndlessCastle>().meanHeroes();
    state.counters["defeated"] = pref::delcnt.get();
}

BENCHMARK(anHourOfTheFullestCastle)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexhold
