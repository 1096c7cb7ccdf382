#pragma once

#include <string_view>
#include <vector>

/// What the benchmarks share: clocks, statistics, and the lines of the report that bench/run shows.
namespace vexhold::bench {

/// Milliseconds on the wall, and of this thread's own work, which other programs do not add to.
struct Time {
    double wall = 0;
    double cpu = 0;

    static Time now();
    Time operator+(const Time& other) const { return {wall + other.wall, cpu + other.cpu}; }
    Time operator-(const Time& other) const { return {wall - other.wall, cpu - other.cpu}; }
};

template <class Work>
Time timeOf(Work&& work) {
    const Time start = Time::now();
    work();
    return Time::now() - start;
}

/// Each clock is ranked by itself.
Time percentile(const std::vector<Time>& times, double percent);
inline Time median(const std::vector<Time>& times) {
    return percentile(times, 50);
}

/// Where the temporary folders, and so the saves, go from now on. "/tmp" may be either.
void keepSavesOnDisk();
void keepSavesInMemory();

/// One line of the report. `detail` says what the figure was made of.
struct Figure {
    std::string_view name;
    double value;
    std::string_view unit;
    std::string_view detail = {};

    void atMost(double limit) const;
    void atLeast(double limit) const;
    /// For a figure without a budget.
    void report() const;
};

}  // namespace vexhold::bench
