#pragma once

#include <map>

#include "common/CSafeType.h"
#include "common/S_DataHeader.h"
#include "data/Globals.h"

/// The player's progress on one stage.
struct StageInfo {
    Common::CSafeType<int> open;
    Common::CSafeType<int> played;  ///< 1 once the stage has been won.
    Common::CSafeType<int> stars;
    Common::CSafeType<int> stageID;
    Common::CSafeType<int> best;
    Common::CSafeType<int> straightlose;  ///< Defeats since the last win.
    bool loaded = false;
};

/// The progress on every stage. A stage's index is its level number - 1.
///
/// A stage that cannot be read resets all later ones, so its six values are always written at once.
class Data_Stage : public Common::S_DataHeader {
public:
    static constexpr char kName[] = "Data_Stage";

    Data_Stage();

    /// Writes nothing: `SetStageInfo` has already saved every change.
    bool Save() override { return true; }
    bool Load() override { return LoadStageInfo(); }
    void Init() override;
    bool Release() override { return true; }

    /// A blank record for an index that names no stage.
    StageInfo GetStageInfo(int index) const;
    /// Stores and saves the stage that `stageID` names, if there is one.
    void SetStageInfo(const StageInfo& info);

    void SaveStageInfo(int index);
    void SaveStageInfo();
    bool LoadStageInfo(int index);
    bool LoadStageInfo();

    /// These change the records in memory only.
    void InitStageInfo(int index);
    void InitStageInfo();
    void TestStateInfo(int index);

    /// The best scores up to and including that stage; 0 when it is none.
    int GetTotalScore(int index) const;
    int GetTotalStar() const;

private:
    void repairOpenStage();

    std::map<int, StageInfo> m_StageInfos;
    const int m_StageCount = kLevelCount;
};
