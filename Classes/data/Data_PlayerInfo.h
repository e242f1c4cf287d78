#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/CSafeType.h"
#include "common/S_DataHeader.h"

/// What is kept of the player beside the stages: diamonds, hearts, the score total, which tips have
/// been shown and which locks are open. Callers change a field and then call its save operation.
class Data_PlayerInfo : public Common::S_DataHeader {
public:
    static constexpr char kName[] = "Data_PlayerInfo";

    Data_PlayerInfo() : S_DataHeader(kName) {}

    /// Writes neither the score total nor the unlock flags.
    bool Save() override;
    bool Load() override;
    /// Keeps the unlock flags and a stored score total.
    void Init() override;
    bool Release() override { return true; }

    /// These give false, and leave the field alone, when nothing is stored.
    bool LoadDiamondCount();
    bool LoadHeartCount();
    bool LoadHighScore();
    bool LoadLastHeartAcquireTime();
    void SaveDiamondCount();
    void SaveHeartCount();
    void SaveHighScore();
    void SaveLastHeartAcquireTime();

    /// A count below 1 does nothing.
    void AddHeart(int count);
    void MinusHeart(int count);
    /// Adds the hearts regained by time and gives their number.
    int AddHeartWithTime();
    /// Minutes and seconds until the next heart.
    std::pair<int, int> GetHeartCountdown() const;

    bool LoadTips(const std::string& name);
    bool LoadTips();
    void SaveTips(const std::string& name);
    void SaveTips();

    void loadUnlockItem();
    bool getUnlockItemOpen(int id);
    /// Opens an id that has been loaded or asked for.
    void setUnlockItemOpen(int id);

    const std::vector<std::string> m_TipNames{"bianshen", "huixi",  "jiansu", "juji",   "tingzhi",
                                              "tongse",   "zhadan", "game",   "paotai", "boss"};
    Common::CSafeType<int> m_DiamondCount;
    Common::CSafeType<int> m_HeartCount;
    Common::CSafeType<int> m_HighScore;              ///< The sum of the stages' best scores.
    Common::CSafeType<long> m_LastHeartAcquireTime;  ///< In seconds since the epoch.
    const int m_HeartRecoverTime = 600;
    const int m_MaxHeartCount = 5;
    std::map<std::string, Common::CSafeType<int>> m_Tips;  ///< 1 once shown.

private:
    void loadUnlockFlag(int id);

    const int m_UnlockItemCount = 5;
    std::map<int, Common::CSafeType<int>> m_UnlockItems;
};
