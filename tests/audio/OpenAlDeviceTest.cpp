/*
 * Checks the audio device by what it mixes rather than by its state. The loopback device renders
 * only when `mix` is called, so the tests decide how much time passes, and they judge the samples
 * by peak and by frequency. The fixture supplies a two-second tone, whose length and pitch the
 * expected values rest on.
 */
#include "engine/audio/OpenAlDevice.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/core/CHandle.h"
#include "engine/core/Console.h"

using namespace vorla;

namespace {

constexpr int kSecond = LoopbackDevice::kSampleRate;
constexpr float kSilence = 1e-3f;
const std::string kSounds = TAVO_SOUNDS;

float peakOf(const std::vector<float>& samples) {
    // `max` compares by magnitude but returns the sample itself, which may be negative, hence the
    // outer `abs`.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The frequency of one second of a pure tone.
int hertzOf(const std::vector<float>& samples) {
    // The samples interleave two channels, so a step of 2 stays on the left one. Each wave rises
    // through zero once, and the rises in one second are the hertz.
    int rises = 0;
    for (size_t left = 2; left < samples.size(); left += 2)
        rises += samples[left - 2] < 0 && samples[left] >= 0;
    return rises;
}

class OpenAlDeviceTest : public testing::Test {
protected:
    /// Writes two seconds of 441 Hz: a whole number of waves.
    void SetUp() override {
        ASSERT_TRUE(device);
        SF_INFO format{.samplerate = kSecond, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
        const CHandle<SNDFILE, sf_close> file(sf_open(tone.c_str(), SFM_WRITE, &format));
        for (int frame = 0; frame < 2 * kSecond; ++frame) {
            // One wave takes 100 frames, which the loop test counts on.
            const double sample = 0.5 * std::sin(frame * 2 * std::numbers::pi / 100);
            sf_write_double(file.get(), &sample, 1);
        }
    }
    void TearDown() override { std::filesystem::remove(tone); }

    /// Lets the mixer's short fade pass first.
    bool isSilent() {
        // These two calls also move playback on by a fifth of a second, for sounds that are not
        // paused.
        device->mix(kSecond / 10);
        return peakOf(device->mix(kSecond / 10)) < kSilence;
    }

    std::unique_ptr<LoopbackDevice> device = openLoopback();
    // The process id keeps tests that run in parallel from sharing a file.
    std::string tone = testing::TempDir() + "tavo-tone-" + std::to_string(getpid()) + ".wav";
};

TEST_F(OpenAlDeviceTest, PitchScalesAnEffectAndStoppingEndsIt) {
    for (const float pitch : {1.0f, 1.5f}) {
        const SoundId id = device->playEffect(tone, {.pitch = pitch});
        // At pitch 1.5 this expects 661.5 Hz. The tone then lasts 1.33 seconds, so it is still
        // sounding when it is stopped.
        EXPECT_NEAR(hertzOf(device->mix(kSecond)), 441 * pitch, 3);
        device->stopEffect(id);
        EXPECT_TRUE(isSilent());
    }
}

TEST_F(OpenAlDeviceTest, PausedSoundsWaitAndThenPlayTheirRest) {
    device->playMusic(tone, false);
    device->mix(kSecond);
    device->pauseMusic();
    // Longer than the second that is left of the tone: had it run on while paused, nothing would
    // remain to resume.
    device->mix(3 * kSecond);
    EXPECT_TRUE(isSilent());
    device->resumeMusic();
    EXPECT_NEAR(hertzOf(device->mix(kSecond)), 441, 3);
    // Silence here shows that the music went on from where it paused and did not start again.
    EXPECT_TRUE(isSilent());

    device->playEffect(tone, {});
    device->mix(kSecond);
    device->pauseAllEffects();
    EXPECT_TRUE(isSilent());
    device->resumeAllEffects();
    EXPECT_NEAR(hertzOf(device->mix(kSecond)), 441, 3);
    EXPECT_TRUE(isSilent());
}

TEST_F(OpenAlDeviceTest, PausedEffectsNeverUseUpTheVoices) {
    // Each effect is paused right after it starts, so none of them can finish and give up its
    // voice by itself.
    for (int count = 0; count < 500; ++count) {
        device->playEffect(tone, {});
        device->pauseAllEffects();
    }
    ASSERT_TRUE(isSilent());
    device->playEffect(tone, {});
    EXPECT_FALSE(isSilent());
}

TEST_F(OpenAlDeviceTest, MusicLoopsWithoutAGap) {
    device->playMusic(tone, true);
    device->mix(kSecond);
    // Covers seconds 1 to 5, and so the joins of the loop at 2 and 4.
    const std::vector<float> heard = device->mix(4 * kSecond);
    // Silence would repeat just as well, so the tone must be heard first.
    ASSERT_GT(peakOf(heard), 0.1f);

    // One wave in samples: 100 frames of two channels. A gap or a jump at a join would break the
    // match with the wave before.
    constexpr size_t kWave = 2 * 100;
    for (size_t index = kWave; index < heard.size(); ++index) {
        ASSERT_NEAR(heard[index], heard[index - kWave], kSilence) << "at sample " << index;
    }
}

TEST_F(OpenAlDeviceTest, ThePackagedMusicRepeatsExactlyOnTheBar) {
    for (const char* name : {"/newbg.mp3", "/game_bgmusic.mp3"}) {
        device->playMusic(kSounds + name, true);
        device->mix(kSecond);
        const std::vector<float> first = device->mix(kSecond);
        // `first` covers second 1 to 2 and the later sample second 81 to 82. They cancel out only
        // if 80 seconds hold a whole number of loops.
        device->mix(79 * kSecond);
        std::vector<float> difference = device->mix(kSecond);
        std::ranges::transform(difference, first, difference.begin(), std::minus());
        EXPECT_GT(peakOf(first), 0.02f) << name;
        EXPECT_LT(peakOf(difference), kSilence) << name;
    }
}

TEST_F(OpenAlDeviceTest, AFileThatIsNoSoundIsReportedAndPlaysNothing) {
    // Five bytes are too few for a WAV header, yet the file still exists.
    std::filesystem::resize_file(tone, 5);
    device->playMusic(tone, true);
    EXPECT_EQ(device->playEffect(tone, {}), kNoSound);
    EXPECT_TRUE(isSilent());
    // Both the music and the effect asked for the file, but it is listed once.
    EXPECT_EQ(console::missingResources(), std::vector{"sound " + tone});
}

TEST(Speakers, AreSilentWhereThereIsNoDevice) {
    // OpenAL Soft takes its list of backends from this variable, so it has to be set before the
    // speakers are opened.
    setenv("ALSOFT_DRIVERS", "none", 1);
    EXPECT_EQ(openSpeakers()->playEffect(kSounds + "/shoot.mp3", {}), kNoSound);
}

}  // namespace
