/*
 * Moves the four settings between their members and `Store`, each under its own key. `Load` tries
 * every key and lets `writeDefault` set and store those it does not find, while `Init` resets all
 * four and then saves. Only loading a stored music or effect state reaches `VoiceControl`;
 * changing or saving the member does not, so a new choice takes effect in the sound only through
 * another call.
 */
#include "data/Data_Option.h"

#include "common/GameDataEncrytion.h"
#include "common/VoiceControl.h"

using Store = Common::GameDataEncrytion;

namespace {

constexpr char kMusicState[] = "MusicState";
constexpr char kEffectState[] = "EffectState";
constexpr char kColorBlindState[] = "ColorBlindState";
constexpr char kRateState[] = "RateState";

void writeDefault(const char* key, Common::CSafeType<int>& setting, int value) {
    setting.SetValue(value);
    Store::saveField(key, setting);
}

}  // namespace

bool Data_Option::Save() {
    // The batch needs a name to last until the return; an unnamed one would end on this line,
    // before the saves.
    const Store::Batch batch;
    SaveMusicState();
    SaveEffectState();
    SaveColorBlindState();
    return true;
}

bool Data_Option::Load() {
    if (!LoadMusicState()) writeDefault(kMusicState, m_MusicState, 1);
    if (!LoadEffectState()) writeDefault(kEffectState, m_EffectState, 1);
    if (!LoadColorBlindState()) writeDefault(kColorBlindState, m_ColorBlindState, 0);
    if (!LoadRateState()) writeDefault(kRateState, m_RateState, 0);
    return true;
}

void Data_Option::Init() {
    m_MusicState.SetValue(1);
    m_EffectState.SetValue(1);
    m_ColorBlindState.SetValue(0);
    // Reset in memory only: the stored value stays until `SaveRateState`.
    m_RateState.SetValue(0);
    Save();
}

bool Data_Option::LoadMusicState() {
    if (!Store::loadField(kMusicState, m_MusicState)) return false;
    // The switch has the opposite sense: 1 gives sound, and any other value mutes.
    VoiceControl::shared()->setIsBackMute(m_MusicState.GetValue() != 1);
    return true;
}

bool Data_Option::LoadEffectState() {
    if (!Store::loadField(kEffectState, m_EffectState)) return false;
    VoiceControl::shared()->setIsEffectMute(m_EffectState.GetValue() != 1);
    return true;
}

bool Data_Option::LoadColorBlindState() {
    return Store::loadField(kColorBlindState, m_ColorBlindState);
}

bool Data_Option::LoadRateState() {
    return Store::loadField(kRateState, m_RateState);
}

void Data_Option::SaveMusicState() {
    Store::saveField(kMusicState, m_MusicState);
}

void Data_Option::SaveEffectState() {
    Store::saveField(kEffectState, m_EffectState);
}

void Data_Option::SaveColorBlindState() {
    Store::saveField(kColorBlindState, m_ColorBlindState);
}

void Data_Option::SaveRateState() {
    Store::saveField(kRateState, m_RateState);
}
