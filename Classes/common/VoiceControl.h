#pragma once

/// The one place through which the game plays sound, with a mute switch each for music and effects.
class VoiceControl {
public:
    static VoiceControl* shared();
    bool init();

    bool getIsEffectMute() const { return isEffectMute; }
    /// Effects that are already playing go on.
    void setIsEffectMute(bool mute) { isEffectMute = mute; }
    /// Pauses or resumes the music that has been started.
    void setIsBackMute(bool mute);

    /// Gives the id for `stopEffect`; all bits set when effects are muted.
    unsigned int playEffect(const char* file, bool loop = false, float pitch = 1);
    void stopEffect(unsigned int id);
    void stopAllEffect();
    void pauseAllEffects();
    void resumeAllEffects();

    /// Loops the file, unless music is muted.
    void playMusic(const char* file);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    bool isBackMute = false;
    bool isEffectMute = false;
    bool isMusicStarted = false;
};
