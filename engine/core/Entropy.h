#pragma once

#include <cstdint>

/// The one source of randomness. It starts from the system's; after `seed`, a run repeats exactly.
/// Safe to use from any thread.
namespace vorla::entropy {

/// Independent sequences, so that how much one draws never changes what another gets.
enum class Stream {
    Rules,    ///< Whatever decides the game: colours, items, the boss.
    Looks,    ///< Particles and other decoration.
    Masking,  ///< Keys that hide numbers in memory.
};

void seed(std::uint32_t value);

/// A uniform 32-bit number from a Mersenne Twister.
std::uint32_t next(Stream stream = Stream::Rules);

/// Uniform in [0, 1).
float fraction(Stream stream = Stream::Rules);

}  // namespace vorla::entropy
