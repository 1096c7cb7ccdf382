// From starting the program to the intro. The driver stands in for the window, so the time also holds the
// writing of the intro as a PNG file and the exit.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "Measure.h"
#include "support/TempFolder.h"

namespace vexhold::bench {
namespace {

bool runDriver(const std::string& dataFolder, const std::string& script) {
    const char* arguments[] = {VEXHOLD_DRIVE, "--data-dir", dataFolder.c_str(), script.c_str(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

void launchToTheIntro(benchmark::State& state) {
    keepSavesOnDisk();
    std::vector<Time> first, later, undrawn;
    for (auto _ : state) {
        const test::TempFolder folder;
        const std::string script = folder.file("script");
        for (auto* times : {&first, &later, &undrawn}) {
            std::ofstream(script) << "until IntroLayer\n"
                                  << (times == &undrawn ? "" : "shot " + folder.file("intro.png"));
            bool ran = false;
            times->push_back(timeOf([&] { ran = runDriver(folder.file("data"), script); }));
            if (!ran) return state.SkipWithError("the driver failed");
        }
    }
    Figure{"Launch to a shot of the intro", median(later).wall, "ms",
           fmt::format("{:.0f} ms the first time; {:.0f} ms without the shot", median(first).wall,
                       median(undrawn).wall)}
        .report();
}

BENCHMARK(launchToTheIntro)->Iterations(7)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexhold::bench
