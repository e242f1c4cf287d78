/*
 * Each effect plays on an OpenAL source of its own, while decoded buffers are shared by path.
 * `play` fetches the buffer, lets `makeRoom` clear out voices, and then adds a source under the
 * next id. Finished voices stay in the map until a later `play` or a stop removes them.
 */
#include "engine/audio/EffectVoices.h"

#include <AL/alext.h>

#include <algorithm>
#include <numbers>

#include "engine/audio/SoundFile.h"

namespace vorla {
namespace {

constexpr size_t kMostVoices = 32;

auto inState(ALint state) {
    return [state](const auto& voice) { return sourceValue(voice.second, AL_SOURCE_STATE) == state; };
}

/// Angles run anticlockwise from straight ahead.
void setPan(ALuint source, float pan) {
    constexpr float kSpeaker = std::numbers::pi_v<float> / 6;
    // Turns both channels towards the panned side, with the clamp holding them between the
    // speakers. At pan 0.5 the turn is -30 degrees, so left moves to 0 and right stays at -30.
    const float turn = -2 * kSpeaker * std::clamp(pan, -1.0f, 1.0f);
    const ALfloat angles[] = {std::clamp(turn + kSpeaker, -kSpeaker, kSpeaker),
                              std::clamp(turn - kSpeaker, -kSpeaker, kSpeaker)};
    alSourcefv(source, AL_STEREO_ANGLES, angles);
    alSource3f(source, AL_POSITION, pan, 0, 0);  // A mono sound takes its side from this.
}

}  // namespace

SoundId EffectVoices::play(const std::string& path, const EffectOptions& options) {
    // Comes before `makeRoom`, so that a file that cannot be decoded costs no voice.
    const AlBuffer* sound = decoded(path);
    if (!sound) return kNoSound;
    makeRoom();

    const ALuint source = m_Voices[++m_LastId].get();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(sound->get()));
    alSourcei(source, AL_LOOPING, options.loop);
    alSourcef(source, AL_PITCH, options.pitch);
    alSourcef(source, AL_GAIN, options.gain);
    setPan(source, options.pan);
    alSourcePlay(source);
    return m_LastId;
}

void EffectVoices::pauseAll() {
    for (const auto& [id, source] : m_Voices) alSourcePause(source.get());
}

void EffectVoices::resumeAll() {
    for (const auto& voice : m_Voices) {
        // Playing a source that is already playing would restart it from its beginning.
        if (inState(AL_PAUSED)(voice)) alSourcePlay(voice.second.get());
    }
}

const AlBuffer* EffectVoices::decoded(const std::string& path) {
    const auto [sound, isNew] = m_Sounds.try_emplace(path);
    if (!isNew) return &sound->second;

    SoundFile file(path);
    if (file.readInto(sound->second.get(), file.frames())) return &sound->second;
    // An entry left behind would be handed out as a decoded sound by the next call.
    m_Sounds.erase(sound);
    return nullptr;
}

void EffectVoices::makeRoom() {
    std::erase_if(m_Voices, inState(AL_STOPPED));
    if (m_Voices.size() < kMostVoices) return;
    const auto paused = std::ranges::find_if(m_Voices, inState(AL_PAUSED));
    m_Voices.erase(paused != m_Voices.end() ? paused : m_Voices.begin());
}

}  // namespace vorla
