// A battle of 50 soldiers against a full castle, undrawn.

#include <benchmark/benchmark.h>

#include "Measure.h"
#include "core/ServerClient.h"
#include "raids/BattleLayer.h"
#include "raids/Raid.h"

namespace vexhold::bench {
namespace {

class Siege : public test::Raid {
public:
    Siege() {
        begin();
        skipTutorials();
        DB::regBattleUserData({.userno = kRival, .flagitious = 50, .kingno = 1, .maxfloor = 3, .worldno = 2});
        for (int i = 0; i < 15; ++i) furnish(i % 3 + 1, CastleItemType::Monster, 11 + 3 * i);
        for (int i = 0; i < 12; ++i) furnish(i % 3 + 1, CastleItemType::Trap, i % 9 + 1);
        for (const int kind : kKinds) recruit(kind, 10);

        open<BattleLayer>(kRival, nullptr);
        // The strip closes up as kinds run out, so the next is always first.
        for (const int kind : kKinds) deploy(kind, 10);
        attack();
    }

    /// Plays to the end and returns the game time that took.
    double fight() {
        double seconds = 0;
        for (; !current().child(ServerClient::kLoadingTag); ++seconds) wait(1);
        return seconds;
    }

private:
    static constexpr int kRival = 77;
    static constexpr int kKinds[]{30, 28, 25, 22, 19};

    static void furnish(int floorNo, CastleItemType type, int kind) {
        DB::regBattleCastleData({.userno = kRival, .floorno = floorNo, .itemtype = type, .itemno = kind});
    }

    void TestBody() override {}
};

void fiftySoldiersAgainstAFullCastle(benchmark::State& state) {
    keepSavesInMemory();
    Siege siege;
    for (auto _ : state) {
        double seconds = 0;
        const Time time = timeOf([&] { seconds = siege.fight(); });
        Figure{"Undrawn battle of 50 soldiers / real time", 1000 * seconds / time.cpu, "x",
               fmt::format("{} s of play; {:.0f} x on the wall", seconds, 1000 * seconds / time.wall)}
            .atLeast(50);
    }
}

BENCHMARK(fiftySoldiersAgainstAFullCastle)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexhold::bench
