#include "common/VoiceControl.h"

#include "engine/audio/Audio.h"

using namespace vorla;

VoiceControl* VoiceControl::shared() {
    static auto* instance = new VoiceControl;
    return instance;
}

bool VoiceControl::init() {
    *this = {};
    return true;
}

void VoiceControl::setIsBackMute(bool mute) {
    isBackMute = mute;
    if (mute) {
        pauseMusic();
    } else if (isMusicStarted) {
        resumeMusic();
    }
}

unsigned int VoiceControl::playEffect(const char* file, bool loop, float pitch) {
    return isEffectMute ? kNoSound : audio::playEffect(file, {.loop = loop, .pitch = pitch});
}

void VoiceControl::stopEffect(unsigned int id) {
    audio::device().stopEffect(id);
}

void VoiceControl::stopAllEffect() {
    audio::device().stopAllEffects();
}

void VoiceControl::pauseAllEffects() {
    audio::device().pauseAllEffects();
}

void VoiceControl::resumeAllEffects() {
    if (!isEffectMute) audio::device().resumeAllEffects();
}

void VoiceControl::playMusic(const char* file) {
    if (isBackMute) return;
    isMusicStarted = true;
    audio::playMusic(file, true);
}

void VoiceControl::stopMusic() {
    isMusicStarted = false;
    audio::device().stopMusic();
}

void VoiceControl::pauseMusic() {
    audio::device().pauseMusic();
}

void VoiceControl::resumeMusic() {
    if (!isBackMute) audio::device().resumeMusic();
}
