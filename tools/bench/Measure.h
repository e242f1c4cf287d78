#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

/// Timing, counting and printing for the benchmarks.
namespace bench {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The seconds that `work` takes.
template <class Work>
double timed(Work&& work) {
    const Clock::time_point start = Clock::now();
    work();
    return secondsSince(start);
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

/// One line of the report, as "name value".
inline void print(const std::string& name, double value) {
    std::printf("%s %.6g\n", name.c_str(), value);
    std::fflush(stdout);
}

/// Every allocation of the process so far, on any thread.
std::uint64_t allocationCount();

/// The most memory that the process has held, and what it holds now, in megabytes.
double peakResidentMegabytes();
double residentMegabytes();

/// Waits for the graphics device to finish what it was given.
void finishDrawing();

}  // namespace bench
