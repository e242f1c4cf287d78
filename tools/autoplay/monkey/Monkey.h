#pragma once

#include <cstdint>
#include <vector>

class RecordingHost;

/// What a stretch of random input saw.
struct MonkeyReport {
    std::uint64_t events = 0;
    std::uint64_t frames = 0;
    int preparedSaves = 0;
    /// How often each of `screenKinds()`, in its order, came into view.
    std::vector<int> reached;
};

/// Sends `events` random touches, drags, keys, waits and background switches to the game, which must be
/// running on `host`. The same seed sends the same input.
///
/// The input comes in stretches. Some wander over the screens; in others a finger that aims as well as
/// the expert player wins levels, or one that mostly waits loses them, while the host has a video ready
/// now and then. Some stretches start from prepared progress, written when the title screen shows.
/// Throws on a dead end: a screen that has not changed for ten minutes of play, and that the back key
/// does not leave either.
MonkeyReport runMonkey(std::uint64_t events, std::uint32_t seed, RecordingHost& host);
