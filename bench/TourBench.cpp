// The tour of every screen with a complete save: the memory it takes, and how long its screens take to open.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <map>

#include "Measure.h"
#include "engine/system/HttpClient.h"
#include "support/Tour.h"

namespace vexhold::bench {
namespace {

class PlainTour : public test::Tour {
    void TestBody() override {}
};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

void memoryOverAHundredTours(benchmark::State& state) {
    keepSavesInMemory();
    PlainTour tour;
    tour.signUp({});
    tour.visitEveryScreen();
    const double first = peakMegabytes();
    Figure{"Peak memory of a drawn tour", first, "MB", "with the server in the process"}.atMost(300);

    for (auto _ : state) tour.visitEveryScreen();
    const double last = peakMegabytes();
    Figure{"Growth over a hundred more tours", 100 * (last / first - 1), "%",
           fmt::format("to {:.1f} MB", last)}
        .atMost(5);
}

/// A screen is built in or just after one frame, and enters and is first drawn in the next. Its opening is
/// all of both.
class TimedTour : public PlainTour {
public:
    /// By screen, the longest opening of one round, starting from a fresh launch.
    std::map<std::string, Time> timeARound() {
        launch();
        longest.clear();
        visitEveryScreen();
        return longest;
    }

private:
    void played() override {
        previousFrame = std::exchange(thisFrame, Time::now() - lap);
        // The server's time is not the screen's.
        engine::http::waitForReplies();
        lap = Time::now();
    }

    void entered() override {
        const Time opening = previousFrame + thisFrame + (Time::now() - lap);
        Time& record = longest[screen()];
        if (opening.wall > record.wall) record = opening;
    }

    void drawn() override { lap = Time::now(); }

    Time lap, previousFrame, thisFrame;
    std::map<std::string, Time> longest;
};

void openingEveryScreen(benchmark::State& state) {
    keepSavesOnDisk();
    TimedTour tour;
    tour.signUp({});
    std::map<std::string, std::vector<Time>> rounds;
    for (auto _ : state) {
        for (const auto& [screen, time] : tour.timeARound()) rounds[screen].push_back(time);
    }

    std::vector<std::pair<std::string, Time>> screens;
    for (const auto& [screen, times] : rounds) screens.emplace_back(screen, median(times));
    std::ranges::sort(screens, std::greater(), [](const auto& entry) { return entry.second.wall; });
    for (const auto& [screen, time] : screens) {
        fmt::print("{:<24} {:6.1f} ms, {:6.1f} ms of CPU\n", screen, time.wall, time.cpu);
    }
    const auto& [screen, time] = screens.front();
    Figure{"Slowest screen, built and first drawn", time.wall, "ms",
           fmt::format("{}; {:.0f} ms of CPU", screen, time.cpu)}
        .report();
}

// A process has one peak, so memory comes first.
BENCHMARK(memoryOverAHundredTours)->Iterations(100)->Unit(benchmark::kSecond);
BENCHMARK(openingEveryScreen)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vexhold::bench
