// An hour of the fullest castle, undrawn, with its save in memory.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "FullestCastle.h"
#include "Measure.h"

namespace vexhold::bench {
namespace {

void anHourOfTheFullestCastle(benchmark::State& state) {
    keepSavesInMemory();
    FullestCastle game;
    std::vector<Time> minutes;
    double heroes = 0;
    for (auto _ : state) {
        Time& minute = minutes.emplace_back();
        for (int second = 0; second < 60; ++second) {
            // Only the game's own second is on the clock. Restocking and counting heroes come
            // after it, so refilling the castle does not lower the speed.
            minute = minute + timeOf([&] { game.wait(1); });
            game.restock();
            heroes += game.current<EndlessCastle>().heroes();
        }
    }
    if (!game.castle().isFighting()) return state.SkipWithError("the battle stopped");

    // A minute of play is 60,000 ms, so one computed in 600 ms ran at 100 x.
    const auto speed = [](double milliseconds) { return 60'000 / milliseconds; };
    const Time slowest = percentile(minutes, 100);
    Figure{
        "Undrawn castle / real time, slowest minute", speed(slowest.cpu), "x",
        fmt::format("{:.0f} x on the wall; first {:.0f} x, 60th {:.0f} x; {:.0f} heroes", speed(slowest.wall),
                    speed(minutes.front().cpu), speed(minutes.back().cpu), heroes / 3600)}
        .atLeast(50);
}

// The heroes are summed once a second, so the 3600 they are divided by is these 60 iterations
// times 60 seconds. Change both together.
BENCHMARK(anHourOfTheFullestCastle)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexhold::bench
