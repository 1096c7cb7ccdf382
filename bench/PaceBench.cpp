// How the master data plays. The counters are the result: game minutes and head counts, one row a seed.
// resources/data/README.md says what they should be.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "Bot.h"

namespace vexhold::bench {
namespace {

/// Discards a stream's output for as long as it lives: hours of the game's traces would bury the table.
class Muted {
public:
    explicit Muted(std::FILE* stream) : stream(stream), saved(dup(fileno(stream))) {
        redirect(open("/dev/null", O_WRONLY));
    }
    ~Muted() { redirect(saved); }

private:
    void redirect(int target) {
        std::fflush(stream);
        dup2(target, fileno(stream));
        close(target);
    }

    std::FILE* stream;
    int saved;
};

template <void (*story)(benchmark::State&, Bot&)>
void play(benchmark::State& state) {
    const Muted out(stdout), err(stderr);
    for (auto _ : state) {
        try {
            Bot bot(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
            story(state, bot);
        } catch (const drive::Failure& failure) {
            state.SkipWithError(failure.what());
            break;
        }
    }
}

void report(benchmark::State& state, const std::string& raid, const Bot::RaidResult& result) {
    state.counters[raid + "_won"] = result.won;
    state.counters[raid + "_sent"] = result.sent;
    state.counters[raid + "_lost"] = result.lost;
}

/// Sums up the game so far, raids a rival, and then sees how long the castle holds by itself.
void wrapUp(benchmark::State& state, Bot& bot) {
    state.counters["deaths"] = pref::losecnt.get();
    state.counters["revivals"] = bot.diary().revivals;
    state.counters["hires"] = bot.diary().hires;
    state.counters["traps"] = bot.diary().trapsBought;
    state.counters["gold"] = pref::point.get();
    state.counters["floors"] = pref::maxfloor.get();
    report(state, "raid", bot.raidRival());
    state.counters["alone_min"] = bot.lookAway(60);
}

/// From the first lesson to level 20, with the first hunt and the first raid as soon as they open.
void newPlayer(benchmark::State& state, Bot& bot) {
    for (const int level : {2, 10, 20}) {
        bot.playUntil(level, 480);
        state.counters[fmt::format("lv{:02}_min", level)] = bot.minutes();
        if (level == 10) report(state, "hunt", bot.hunt(1));
    }
    wrapUp(state, bot);
}

/// An hour at a later level, in a castle manned with monsters of one rarity.
void veteran(benchmark::State& state, Bot& bot) {
    const int level = static_cast<int>(state.range(2));
    bot.jumpTo(level, static_cast<int>(state.range(3)));
    bot.playUntil(level + 9, 60);
    state.counters["levels"] = pref::flagitious.get() - level;
    wrapUp(state, bot);
}

void playOnce(benchmark::internal::Benchmark* game) {
    game->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}

// "looks" is the minutes between two looks at the castle.
BENCHMARK(play<newPlayer>)
    ->Name("newPlayer")
    ->ArgNames({"seed", "looks"})
    ->ArgsProduct({{1, 2, 3, 4}, {1, 10}})
    ->Apply(playOnce);
BENCHMARK(play<veteran>)
    ->Name("veteran")
    ->ArgNames({"seed", "looks", "level", "rarity"})
    ->ArgsProduct({{1, 2}, {5}, {50}, {3, 4}})
    ->ArgsProduct({{1, 2}, {5}, {90}, {4, 5}})
    ->Apply(playOnce);

}  // namespace
}  // namespace vexhold::bench
