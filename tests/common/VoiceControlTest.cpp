/*
 * Checks which calls VoiceControl lets through to the audio device while music or effects are
 * muted. Speaker replaces the device and writes a word for each call into a string owned by the
 * fixture, and the tests compare that string after a sequence of calls. VoiceControl is a shared
 * instance whose mute switches outlive a test, so the tests end with them off.
 */
#include "common/VoiceControl.h"

#include "common/StorageTest.h"
#include "engine/audio/Audio.h"

namespace {

struct Speaker : vorla::AudioDevice {
    explicit Speaker(std::string& heard) : heard(heard) {}
    void playMusic(const std::string&, bool) override { heard += "play "; }
    void pauseMusic() override { heard += "pause "; }
    void resumeMusic() override { heard += "resume "; }
    vorla::SoundId playEffect(const std::string&, const vorla::EffectOptions&) override {
        heard += "effect ";
        // A fixed id lets a test recognise its effect in a later stop.
        return 7;
    }
    void stopEffect(vorla::SoundId id) override { heard += "stop " + std::to_string(id) + " "; }
    void stopAllEffects() override { heard += "stop-all "; }
    void pauseAllEffects() override { heard += "pause-effects "; }
    void resumeAllEffects() override { heard += "resume-effects "; }
    std::string& heard;
};

class Voice : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        vorla::audio::setDevice(std::make_unique<Speaker>(m_Heard));
        Files::writeFile(m_Package + "a.mp3", "sound");
    }
    void TearDown() override {
        // The device holds a reference to m_Heard and must be gone before the fixture is.
        vorla::audio::setDevice(nullptr);
        StorageTest::TearDown();
    }

    /// What the speaker heard since the last call.
    std::string heard() { return std::exchange(m_Heard, ""); }

    VoiceControl* voice = VoiceControl::shared();

private:
    std::string m_Heard;
};

TEST_F(Voice, MutedMusicNeitherStartsNorResumes) {
    voice->setIsBackMute(true);
    voice->playMusic("a.mp3");
    voice->resumeMusic();
    voice->setIsBackMute(false);
    // The one pause comes from muting. Unmuting sends no resume, because no music was started.
    EXPECT_EQ(heard(), "pause ");
    voice->playMusic("a.mp3");
    voice->setIsBackMute(true);
    voice->pauseMusic();
    voice->resumeMusic();
    voice->setIsBackMute(false);
    // Here the music was playing before the mute, so unmuting resumes it. The explicit resume
    // while muted adds nothing.
    EXPECT_EQ(heard(), "play pause pause resume ");
}

// A level's pause stops every effect and its resume brings them back, but muting effects meanwhile
// keeps them silent. Muting alone stops nothing that plays.
TEST_F(Voice, MutedEffectsNeitherStartNorResumeButStillPauseAndStop) {
    const unsigned int id = voice->playEffect("a.mp3");
    EXPECT_EQ(id, 7u);
    voice->pauseAllEffects();
    voice->resumeAllEffects();
    EXPECT_EQ(heard(), "effect pause-effects resume-effects ");

    voice->setIsEffectMute(true);
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(voice->playEffect("a.mp3"), vorla::kNoSound);
    voice->pauseAllEffects();
    voice->resumeAllEffects();
    // The id of a muted effect may be handed back like any other, and it is passed on to the
    // device.
    voice->stopEffect(vorla::kNoSound);
    voice->stopEffect(id);
    EXPECT_EQ(heard(), "pause-effects stop " + std::to_string(vorla::kNoSound) + " stop 7 ");

    voice->setIsEffectMute(false);
    // Unmuting alone sends nothing, so the single resume heard below comes from this call.
    voice->resumeAllEffects();
    EXPECT_EQ(heard(), "resume-effects ");
}

}  // namespace
