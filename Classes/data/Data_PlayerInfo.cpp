/*
 * Holds the player's counters, tips and unlock flags in memory and stores each under its own key.
 * Hearts come back with time: `AddHeartWithTime` turns the seconds since `m_LastHeartAcquireTime`
 * into hearts, and `GetHeartCountdown` shows the wait counted from the same moment. `Load` returns
 * false when the diamonds, the hearts or that time are missing, whereas a missing tip or high
 * score just becomes 0.
 */
#include "data/Data_PlayerInfo.h"

#include <algorithm>

#include "common/GameDataEncrytion.h"
#include "common/Time.h"
#include "engine/core/Console.h"

using Common::Time;
using Store = Common::GameDataEncrytion;

namespace {

constexpr char kDiamondCount[] = "DiamondCount";
constexpr char kHeartCount[] = "HeartCount";
constexpr char kHighScore[] = "HighScore";
constexpr char kLastHeartAcquireTime[] = "LastHeartAcquireTime";

// Reading and writing a flag both build their key here, "unlock_7" for 7; another format would
// lose the flags already stored.
std::string unlockKey(int id) {
    return vorla::format("unlock_%d", id);
}

}  // namespace

// The high score is left out and needs `SaveHighScore`; unlock flags are stored as they are set.
bool Data_PlayerInfo::Save() {
    const Store::Batch batch;
    SaveDiamondCount();
    SaveHeartCount();
    SaveLastHeartAcquireTime();
    SaveTips();
    return true;
}

bool Data_PlayerInfo::Load() {
    // Comes before the early return, so the flags are read even when the counters are missing.
    loadUnlockItem();
    if (!LoadDiamondCount() || !LoadHeartCount() || !LoadLastHeartAcquireTime()) return false;
    LoadTips();
    if (!LoadHighScore()) {
        m_HighScore.SetValue(0);
        SaveHighScore();
    }
    return true;
}

void Data_PlayerInfo::Init() {
    m_DiamondCount.SetValue(0);
    m_HeartCount.SetValue(m_MaxHeartCount);
    // Starting from 0 beside a stored total would let the next win overwrite it.
    if (!LoadHighScore()) m_HighScore.SetValue(0);
    m_LastHeartAcquireTime.SetValue(Time::GetCurrentInSec());
    // Clearing also drops tips that were loaded under names outside `m_TipNames`, which the loop
    // would not reset.
    m_Tips.clear();
    for (const std::string& name : m_TipNames) m_Tips[name].SetValue(0);
    Save();
}

bool Data_PlayerInfo::LoadDiamondCount() {
    return Store::loadField(kDiamondCount, m_DiamondCount);
}

bool Data_PlayerInfo::LoadHeartCount() {
    return Store::loadField(kHeartCount, m_HeartCount);
}

bool Data_PlayerInfo::LoadHighScore() {
    return Store::loadField(kHighScore, m_HighScore);
}

bool Data_PlayerInfo::LoadLastHeartAcquireTime() {
    return Store::loadField(kLastHeartAcquireTime, m_LastHeartAcquireTime);
}

void Data_PlayerInfo::SaveDiamondCount() {
    Store::saveField(kDiamondCount, m_DiamondCount);
}

void Data_PlayerInfo::SaveHeartCount() {
    Store::saveField(kHeartCount, m_HeartCount);
}

void Data_PlayerInfo::SaveHighScore() {
    Store::saveField(kHighScore, m_HighScore);
}

void Data_PlayerInfo::SaveLastHeartAcquireTime() {
    Store::saveField(kLastHeartAcquireTime, m_LastHeartAcquireTime);
}

void Data_PlayerInfo::AddHeart(int count) {
    // Nothing here limits the total, so a gift may lift it above `m_MaxHeartCount`; only the
    // hearts regained with time are capped.
    if (count <= 0) return;
    m_HeartCount.SetValue(m_HeartCount.GetValue() + count);
    SaveHeartCount();
}

void Data_PlayerInfo::MinusHeart(int count) {
    if (count <= 0) return;
    m_HeartCount.SetValue(m_HeartCount.GetValue() - count);
    SaveHeartCount();
}

int Data_PlayerInfo::AddHeartWithTime() {
    const long now = Time::GetCurrentInSec();
    const long regained = (now - m_LastHeartAcquireTime.GetValue()) / m_HeartRecoverTime;
    // The smaller of hearts earned and room left: with a maximum of 5, a count of 4 and 2 earned,
    // 1 is added. A count of 7 gives -2, and a clock set back can make the earned number negative;
    // both end in the return below.
    const int added = static_cast<int>(std::min<long>(regained, m_MaxHeartCount - m_HeartCount.GetValue()));
    // The time is left alone here, so a wait that is only partly over goes on counting.
    if (added <= 0) return 0;

    // Puts the new count and its time in one batch, as they belong together.
    const Store::Batch batch;
    AddHeart(added);
    m_LastHeartAcquireTime.SetValue(now);
    SaveLastHeartAcquireTime();
    return added;
}

std::pair<int, int> Data_PlayerInfo::GetHeartCountdown() const {
    const long left =
        std::max(m_LastHeartAcquireTime.GetValue() + m_HeartRecoverTime - Time::GetCurrentInSec(), 0L);
    // Minutes and seconds: 125 seconds left give {2, 5}, and an overdue heart gives {0, 0}.
    return {left / 60, left % 60};
}

bool Data_PlayerInfo::LoadTips(const std::string& name) {
    const auto [shown, found] = Store::GetInstance()->GetIntData(name);
    // A tip that is not stored gets no entry here; the overload for all names then adds it as 0.
    if (found) m_Tips[name].SetValue(shown);
    return found;
}

bool Data_PlayerInfo::LoadTips() {
    for (const std::string& name : m_TipNames) {
        if (!LoadTips(name)) m_Tips[name].SetValue(0);
    }
    return true;
}

void Data_PlayerInfo::SaveTips(const std::string& name) {
    Store::saveField(name, m_Tips[name]);
}

void Data_PlayerInfo::SaveTips() {
    // `Save` calls this with its own batch still alive, so batches have to allow nesting.
    const Store::Batch batch;
    for (const std::string& name : m_TipNames) SaveTips(name);
}

void Data_PlayerInfo::loadUnlockItem() {
    for (int id = 1; id <= m_UnlockItemCount; ++id) loadUnlockFlag(id);
}

void Data_PlayerInfo::loadUnlockFlag(int id) {
    // Whether the key was found is ignored, as only the value 1 counts as open.
    m_UnlockItems[id].SetValue(Store::GetInstance()->GetIntData(unlockKey(id)).first);
}

bool Data_PlayerInfo::getUnlockItemOpen(int id) {
    // Only the first ids are read at load, but the unlock rules may use more: reading a later one on its
    // first use keeps a lock that the player has opened open after a restart.
    if (!m_UnlockItems.contains(id)) loadUnlockFlag(id);
    return m_UnlockItems.at(id).GetValue() == 1;
}

void Data_PlayerInfo::setUnlockItemOpen(int id) {
    // Works only for an id already in the map, put there by `loadUnlockItem` or an earlier
    // `getUnlockItemOpen`.
    if (!m_UnlockItems.contains(id)) return;
    m_UnlockItems.at(id).SetValue(1);
    Store::saveField(unlockKey(id), m_UnlockItems.at(id));
}
