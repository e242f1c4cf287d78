#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

/// Timing, counting and printing for the benchmarks.
namespace bench {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// One pass of a piece of work, as Google Benchmark runs it: what comes before the state's loop is
/// preparation and is not timed, the loop's single iteration is.
using Pass = std::function<void(benchmark::State&)>;

/// The median seconds on the wall clock of a pass, over `repetitions` passes run one after the other.
/// Throws if fewer than `fewest` of them ran, or if none could be timed. The wall clock, since the work
/// waits for the graphics device, and the software renderer draws on threads of its own.
double medianSeconds(const std::string& name, int repetitions, int fewest, const Pass& pass);

/// Ends a pass as one that did not run, with the reason.
void skipPass(benchmark::State& state, const char* why);

/// One line of the report, as "name value".
inline void print(const std::string& name, double value) {
    std::printf("%s %.6g\n", name.c_str(), value);
    std::fflush(stdout);
}

/// A line of the report on how the figures were taken.
inline void note(const std::string& text) {
    std::printf("# %s\n", text.c_str());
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
