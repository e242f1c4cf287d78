#include "Measure.h"

#include <GLES2/gl2.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

std::atomic<std::uint64_t> allocations{0};

void* allocate(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

void* allocate(std::size_t size) {
    if (void* memory = allocate(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

/// Keeps the runs instead of printing them, since the report holds nothing but the figures.
class Collector final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        m_Runs.insert(m_Runs.end(), runs.begin(), runs.end());
    }

    std::vector<Run> m_Runs;
};

}  // namespace

// Counting replaces the global allocation functions of the whole program. The forms that do not throw
// are among them, since a sanitizer would otherwise supply its own and see them freed here.
void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t& noThrow) noexcept {
    return allocate(size, noThrow);
}
void* operator new[](std::size_t size, const std::nothrow_t& noThrow) noexcept {
    return allocate(size, noThrow);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {

double medianSeconds(const std::string& name, int repetitions, int fewest, const Pass& pass) {
    benchmark::RegisterBenchmark(name.c_str(), pass)
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector, ".");
    benchmark::ClearRegisteredBenchmarks();

    using Run = benchmark::BenchmarkReporter::Run;
    const auto& runs = collector.m_Runs;
    const auto ran = std::ranges::count_if(
        runs, [](const Run& run) { return run.run_type == Run::RT_Iteration && !run.error_occurred; });
    const auto skipped = std::ranges::find_if(runs, [](const Run& run) { return run.error_occurred; });
    const auto median = std::ranges::find_if(runs, [](const Run& run) {
        return run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    });
    if (ran < fewest || median == runs.end()) {
        throw std::runtime_error(name + ": " + std::to_string(ran) + " of " + std::to_string(repetitions) +
                                 " passes ran" +
                                 (skipped == runs.end() ? "" : ": " + skipped->error_message));
    }
    return median->GetAdjustedRealTime();
}

void skipPass(benchmark::State& state, const char* why) {
    // Skipped before its loop, a pass would count no iteration, and the library's statistics want every
    // pass to count the same; skipped inside it, the pass keeps its one and is left out of them.
    for (auto _ : state) state.SkipWithError(why);
}

std::uint64_t allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // Linux gives kilobytes.
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void finishDrawing() {
    glFinish();
}

}  // namespace bench
