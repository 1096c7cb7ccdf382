/*
 * Reads the clocks, ranks the times and prints the report. Time::now gives both clocks in
 * milliseconds, and only the difference between two readings means anything. A Figure checks its
 * value against a limit, which itself still passes, and print writes the line.
 */
#include "Measure.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace vexhold::bench {
namespace {

double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void print(const Figure& figure, std::string_view verdict, std::string_view budget) {
    // The game's own traces share the output, and may have left a line open.
    fmt::print("\n= {:<4} {:<46} {:>8.2f} {:<2}  {:<8} {}\n", verdict, figure.name, figure.value, figure.unit,
               budget, figure.detail);
    std::fflush(stdout);
}

}  // namespace

Time Time::now() {
    return {milliseconds(CLOCK_MONOTONIC), milliseconds(CLOCK_THREAD_CPUTIME_ID)};
}

Time percentile(const std::vector<Time>& times, double percent) {
    // Rounded down: the median of 15 times is rank 7, the eighth smallest. There must be at least
    // one time.
    const auto rank = static_cast<std::ptrdiff_t>(percent / 100 * static_cast<double>(times.size() - 1));
    // nth_element reorders its range, so it works on a copy and the caller's list keeps its order.
    auto by = [ranked = times, rank](double Time::*clock) mutable {
        std::ranges::nth_element(ranked, ranked.begin() + rank, {}, clock);
        return ranked[rank].*clock;
    };
    return {by(&Time::wall), by(&Time::cpu)};
}

void keepSavesOnDisk() {
    // Two folders up from the program: /a/b/c gives /a.
    const auto buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    setenv("TMPDIR", buildFolder.c_str(), 1);
}

void keepSavesInMemory() {
    setenv("TMPDIR", "/dev/shm", 1);
}

void Figure::atMost(double limit) const {
    print(*this, value <= limit ? "ok" : "MISS", fmt::format("<= {}", limit));
}

void Figure::atLeast(double limit) const {
    print(*this, value >= limit ? "ok" : "MISS", fmt::format(">= {}", limit));
}

void Figure::report() const {
    print(*this, "", "");
}

}  // namespace vexhold::bench
