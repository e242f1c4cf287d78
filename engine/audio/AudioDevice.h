#pragma once

#include <string>

namespace vorla {

using SoundId = unsigned int;

/// The id of an effect that did not start. Stopping it does nothing.
inline constexpr SoundId kNoSound = static_cast<SoundId>(-1);

struct EffectOptions {
    bool loop = false;
    float pitch = 1;
    float pan = 0;  ///< From -1, left, to 1, right.
    float gain = 1;
};

/// Something that plays one music track and any number of effects. Paths are full paths of files
/// that exist. Called on the main thread only.
///
/// This base is also the null form: it plays nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Replaces the current music, paused or not, and starts from the beginning.
    virtual void playMusic(const std::string& /*path*/, bool /*loop*/) {}
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}

    virtual SoundId playEffect(const std::string& /*path*/, const EffectOptions&) { return kNoSound; }
    virtual void stopEffect(SoundId) {}
    virtual void stopAllEffects() {}
    /// Pauses the effects that are playing now; later ones start as usual.
    virtual void pauseAllEffects() {}
    virtual void resumeAllEffects() {}
};

}  // namespace vorla
