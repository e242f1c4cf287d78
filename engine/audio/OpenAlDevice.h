#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace vorla {

/// Plays through the system's speakers. Where there are none, this is the silent device.
std::unique_ptr<AudioDevice> openSpeakers();

/// The same player, mixing into memory. Its time passes only in `mix`.
class LoopbackDevice : public AudioDevice {
public:
    static constexpr int kSampleRate = 44100;

    /// The next `frames` of sound, left and right by turns.
    virtual std::vector<float> mix(int frames) = 0;
};

/// Null if OpenAL cannot mix into memory. Only one device, of either kind, may be open at a time.
std::unique_ptr<LoopbackDevice> openLoopback();

}  // namespace vorla
