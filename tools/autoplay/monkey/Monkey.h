#pragma once

#include <cstdint>
#include <map>
#include <string>

/// What a stretch of random input saw.
struct MonkeyReport {
    std::uint64_t events = 0;
    std::uint64_t frames = 0;
    /// How often each screen was entered, by its scene and its open layers.
    std::map<std::string, int> screens;
};

/// Sends `events` random touches, drags, keys, waits and background switches to the game, which must be
/// running. The same seed sends the same input. Throws on a dead end: a screen that has not changed for
/// ten minutes of play, and that the back key does not leave either.
MonkeyReport runMonkey(std::uint64_t events, std::uint32_t seed);
