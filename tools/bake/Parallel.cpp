/*
 * Starts one worker for each core, which draw job numbers from a shared counter until it reaches
 * the count, while the calling thread waits and prints progress.
 */
#include "tools/bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <iostream>
#include <thread>
#include <vector>

namespace bake {

constexpr std::chrono::seconds kProgressInterval{3};

void runInParallel(std::string_view title, size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::atomic<size_t> finished = 0;
    const auto work = [&] {
        try {
            for (size_t index = next++; index < count; index = next++, ++finished) job(index);
        } catch (...) {
            // Moves the counter to its end, so the other workers stop after their current job.
            next = count;
            throw;
        }
    };

    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) {
        while (worker.wait_for(kProgressInterval) == std::future_status::timeout) {
            std::cout << title << ": " << finished << " of " << count << std::endl;
        }
        // Rethrows the worker's exception. The remaining futures then wait for their workers as
        // they are destroyed, so the captured locals outlive them.
        worker.get();
    }
}

}  // namespace bake
