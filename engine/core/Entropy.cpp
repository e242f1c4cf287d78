/*
 * Keeps one generator for each stream behind a shared mutex, seeded from the system on first use
 * and again by `seed`.
 */
#include "engine/core/Entropy.h"

#include <array>
#include <mutex>
#include <random>

namespace vorla::entropy {
namespace {

struct Generators {
    Generators() { reseed(std::random_device{}()); }

    void reseed(std::uint32_t value) {
        for (std::uint32_t index = 0; index < streams.size(); ++index) {
            // Mixing in the index gives each stream its own sequence from the same seed.
            std::seed_seq sequence{value, index};
            streams[index].seed(sequence);
        }
    }

    std::mutex mutex;
    // Indexed by the value of `Stream`, so a new stream needs another place here.
    std::array<std::mt19937, 3> streams;
};

Generators& generators() {
    static auto* instance = new Generators;
    return *instance;
}

}  // namespace

void seed(std::uint32_t value) {
    const std::lock_guard lock(generators().mutex);
    generators().reseed(value);
}

std::uint32_t next(Stream stream) {
    const std::lock_guard lock(generators().mutex);
    return static_cast<std::uint32_t>(generators().streams[static_cast<std::size_t>(stream)]());
}

// The largest draw gives 16777215 / 16777216, just under 1.
float fraction(Stream stream) {
    // A float holds 24 bits; with more, rounding could reach 1.
    return static_cast<float>(next(stream) >> 8) / (1 << 24);
}

}  // namespace vorla::entropy
