#pragma once

#include "common/CSafeType.h"
#include "common/S_DataHeader.h"

/// The player's settings, each 1 for on. Loading them also sets the mute switches of `VoiceControl`.
class Data_Option : public Common::S_DataHeader {
public:
    static constexpr char kName[] = "Data_Option";

    Data_Option() : S_DataHeader(kName) {}

    /// Leaves out the rate state.
    bool Save() override;
    /// A missing setting takes its default, which is written.
    bool Load() override;
    void Init() override;
    bool Release() override { return true; }

    bool LoadMusicState();
    bool LoadEffectState();
    bool LoadColorBlindState();
    bool LoadRateState();
    void SaveMusicState();
    void SaveEffectState();
    void SaveColorBlindState();
    void SaveRateState();

    Common::CSafeType<int> m_MusicState{1};
    Common::CSafeType<int> m_EffectState{1};
    Common::CSafeType<int> m_ColorBlindState;
    Common::CSafeType<int> m_RateState;  ///< The player has gone to rate the game.
};
