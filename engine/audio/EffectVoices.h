#pragma once

#include <map>
#include <string>

#include "engine/audio/AlObject.h"
#include "engine/audio/AudioDevice.h"

namespace vorla {

/// The effects that are playing or paused. Each file is decoded once and kept.
///
/// A new effect always starts: when every voice is taken it replaces the oldest paused one, or else the
/// oldest of all. So effects that are paused and never resumed cannot silence the game.
class EffectVoices {
public:
    SoundId play(const std::string& path, const EffectOptions& options);
    void stop(SoundId id) { m_Voices.erase(id); }
    void stopAll() { m_Voices.clear(); }
    void pauseAll();
    void resumeAll();

private:
    const AlBuffer* decoded(const std::string& path);
    void makeRoom();

    std::map<std::string, AlBuffer> m_Sounds;
    std::map<SoundId, AlSource> m_Voices;  ///< Ids only grow, so the first is the oldest.
    SoundId m_LastId = 0;
};

}  // namespace vorla
