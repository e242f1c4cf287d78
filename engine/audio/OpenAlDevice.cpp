/*
 * Opens an OpenAL device, for the speakers or for memory, and plays effects and one music stream
 * on it. `Player` holds what both have in common; they differ in who calls `refillMusic`, a feeder
 * thread for the speakers and `mix` for the loopback. The mutex guards the music alone, since the
 * feeder does not touch the effects, so calls for effects must come from one thread.
 */
#include "engine/audio/OpenAlDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio/EffectVoices.h"
#include "engine/audio/MusicStream.h"
#include "engine/core/Console.h"

namespace vorla {
namespace {

constexpr std::chrono::milliseconds kRefillInterval{40};

void closeContext(ALCcontext* context) {
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

/// An open device with its context, which is the current one.
struct Output {
    // Declared first so that it is destroyed last: a device can close only after its context is
    // gone.
    CHandle<ALCdevice, alcCloseDevice> device;
    CHandle<ALCcontext, closeContext> context;
};

// Takes ownership of the device, so a failure further on closes it, along with any context made
// for it.
std::optional<Output> openOutput(ALCdevice* device, const ALCint* attributes) {
    if (!device) return std::nullopt;
    Output output{decltype(Output::device)(device),
                  decltype(Output::context)(alcCreateContext(device, attributes))};
    if (!output.context || !alcMakeContextCurrent(output.context.get())) return std::nullopt;
    return output;
}

/// What the speakers and the loopback share. `refillMusic` may be called from another thread.
template <class Interface>
class Player : public Interface {
public:
    explicit Player(Output output) : m_Output(std::move(output)) {}

    void playMusic(const std::string& path, bool loop) override {
        const std::scoped_lock lock(m_MusicMutex);
        // The old stream is destroyed before the new one is built. The constructor decodes its
        // first blocks under the lock, so the feeder waits meanwhile.
        m_Music.emplace(path, loop);
    }
    void stopMusic() override {
        const std::scoped_lock lock(m_MusicMutex);
        m_Music.reset();
    }
    void pauseMusic() override { withMusic(&MusicStream::pause); }
    void resumeMusic() override { withMusic(&MusicStream::resume); }

    SoundId playEffect(const std::string& path, const EffectOptions& options) override {
        return m_Effects.play(path, options);
    }
    void stopEffect(SoundId id) override { m_Effects.stop(id); }
    void stopAllEffects() override { m_Effects.stopAll(); }
    void pauseAllEffects() override { m_Effects.pauseAll(); }
    void resumeAllEffects() override { m_Effects.resumeAll(); }

protected:
    void refillMusic() { withMusic(&MusicStream::refill); }
    ALCdevice* device() const { return m_Output.device.get(); }

private:
    void withMusic(void (MusicStream::*operation)()) {
        const std::scoped_lock lock(m_MusicMutex);
        if (m_Music) (*m_Music.*operation)();
    }

    // Must stay ahead of the effects and the music, whose sources and buffers have to go while the
    // context still exists.
    Output m_Output;
    EffectVoices m_Effects;
    std::mutex m_MusicMutex;
    std::optional<MusicStream> m_Music;
};

/// Feeds the music from a thread of its own, so that it plays on through a slow frame.
class Speakers : public Player<AudioDevice> {
public:
    using Player::Player;

private:
    // As a member of the derived class it starts after `Player` is complete, and is stopped and
    // joined before `Player` destroys the music.
    std::jthread m_Feeder{[this](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(kRefillInterval)) refillMusic();
    }};
};

class Loopback : public Player<LoopbackDevice> {
public:
    using Player::Player;

    std::vector<float> mix(int frames) override {
        constexpr int kBlock = 1024;
        std::vector<float> samples(2 * static_cast<size_t>(frames));
        // Refills between blocks, because the music is queued only six buffers ahead and a long
        // render would outrun it. For 2500 frames the blocks are 1024, 1024 and 452.
        for (int done = 0; done < frames; done += kBlock) {
            refillMusic();
            alcRenderSamplesSOFT(device(), samples.data() + 2 * done, std::min(kBlock, frames - done));
        }
        return samples;
    }
};

}  // namespace

std::unique_ptr<AudioDevice> openSpeakers() {
    if (auto output = openOutput(alcOpenDevice(nullptr), nullptr))
        return std::make_unique<Speakers>(std::move(*output));
    console::log("No sound device: playing in silence");
    return std::make_unique<AudioDevice>();
}

std::unique_ptr<LoopbackDevice> openLoopback() {
    // Pairs of name and value, ended by a zero. `mix` relies on two floats for each frame.
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  LoopbackDevice::kSampleRate,
                                  0};
    auto output = openOutput(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    return output ? std::make_unique<Loopback>(std::move(*output)) : nullptr;
}

}  // namespace vorla
