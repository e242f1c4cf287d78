#include "common/VoiceControl.h"

#include "common/StorageTest.h"
#include "engine/audio/Audio.h"

namespace {

struct Speaker : vorla::AudioDevice {
    explicit Speaker(std::string& heard) : heard(heard) {}
    void playMusic(const std::string&, bool) override { heard += "play "; }
    void pauseMusic() override { heard += "pause "; }
    void resumeMusic() override { heard += "resume "; }
    vorla::SoundId playEffect(const std::string&, const vorla::EffectOptions&) override { return 7; }
    std::string& heard;
};

TEST_F(StorageTest, MutedSoundNeitherStartsNorResumes) {
    std::string heard;
    vorla::audio::setDevice(std::make_unique<Speaker>(heard));
    Files::writeFile(m_Package + "a.mp3", "sound");
    VoiceControl* voice = VoiceControl::shared();

    voice->setIsBackMute(true);
    voice->playMusic("a.mp3");
    voice->resumeMusic();
    voice->setIsBackMute(false);
    EXPECT_EQ(heard, "pause ");
    voice->playMusic("a.mp3");
    voice->setIsBackMute(true);
    voice->setIsBackMute(false);
    EXPECT_EQ(heard, "pause play pause resume ");

    EXPECT_EQ(voice->playEffect("a.mp3"), 7u);
    voice->setIsEffectMute(true);
    EXPECT_EQ(voice->playEffect("a.mp3"), vorla::kNoSound);
    vorla::audio::setDevice(nullptr);
}

}  // namespace
