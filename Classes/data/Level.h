#pragma once

#include <array>
#include <vector>

#include "data/Globals.h"
#include "data/LevelRecords.h"
#include "engine/core/Ref.h"

/// The level database in memory, the chapter list, and the tuning of the level being played.
///
/// Levels are numbered from 1. The database is read once; after that everything comes from memory.
class Level : public vorla::Ref {
public:
    static Level* getInstance();
    bool init() { return true; }

    /// Indexed by level number - 1. A level without a row stays all zeros.
    static inline std::array<ArmsData, kLevelCount> swi;

    /// Reads the levels and the unlock rules, and closes the shared connection again.
    static void ArmsDataInit();
    static void openDB();
    static void closeDB();
    static int loadArmsData(void* context, int columns, char** values, char** names);
    static int loadUnlockData(void* context, int columns, char** values, char** names);

    /// Sets up the level that `scene_num` names.
    void getLevel();

    /// A number that names no level has no boss.
    static int getBossId(int level);
    static bool checkBossLevel(int level) { return getBossId(level) > 0; }
    /// 1 for the bosses that have a background of their own, else 0.
    static int getBossInMapId(int level);
    bool checkCurrentBossLevel() const { return m_IsBossLevel; }

    /// The distance between two waves along a path.
    float getMinDisBetweenBoci() const { return m_MinDisBetweenBoci; }
    void setMinDisBetweenBoci(float distance) { m_MinDisBetweenBoci = distance; }
    /// The length of the danger zone, in ball sizes.
    int getDangerousDistanceOfBall() const { return m_DangerousDistanceOfBall; }
    void setDangerousDistanceOfBall(int balls) { m_DangerousDistanceOfBall = balls; }
    /// The share of a path over which a new wave rolls in at full speed.
    float getMaxSpeedToNormalPercent() const { return m_MaxSpeedToNormalPercent; }
    void setMaxSpeedToNormalPercent(float share) { m_MaxSpeedToNormalPercent = share; }
    int getMinSpeed() const { return m_MinSpeed; }
    void setMinSpeed(int speed) { m_MinSpeed = speed; }
    int getNormalSpeed() const { return m_NormalSpeed; }
    void setNormalSpeed(int speed) { m_NormalSpeed = speed; }
    int getMaxSpeed() const { return m_MaxSpeed; }
    void setMaxSpeed(int speed) { m_MaxSpeed = speed; }

    void sortMapChapterInfo();
    /// 1 when no chapter holds the level.
    int getMapBgOfLevel(int level) const;
    /// 0 for a level past the last chapter.
    int getChapterWithLevel(int level) const;

    /// These answer from the first rule that matches, and give 0 when none does.
    bool checkChapterNeedUnlock(int chapter) const;
    bool checkLevelNeedUnlock(int level) const;
    int getChapterUnlockID(int chapter) const { return firstRule(&UnlockInfo::chapter, chapter).id; }
    int getLevelUnlockID(int level) const { return firstRule(&UnlockInfo::level, level).id; }
    int getChapterUnlockNeedStar(int chapter) const {
        return firstRule(&UnlockInfo::chapter, chapter).starsNeeded;
    }
    int getLevelUnlockNeedStar(int level) const { return firstRule(&UnlockInfo::level, level).starsNeeded; }
    /// The last rule with that id; all zeros when there is none.
    UnlockInfo getUnlockInfoWithID(int id) const;

    std::vector<MapChapterInfo> m_MapChapterInfo;  ///< Filled by the chapter map.
    std::vector<UnlockInfo> m_UnlockInfo;

    std::vector<SpeedDownIndex> m_SpeedDownIndex;   ///< Per path.
    std::vector<std::vector<int>> m_WaveBallCount;  ///< Per path and wave.
    std::array<int, 7> m_ColorRunWeight{};
    int m_ColorCount = 0;
    int m_LevelID = 0;
    bool m_IsBossLevel = false;

private:
    Level() { init(); }

    void setUpPaths(ArmsData& row);
    void easeAfterDefeats();
    UnlockInfo firstRule(int UnlockInfo::*field, int value) const;

    float m_MinDisBetweenBoci = 0;
    int m_DangerousDistanceOfBall = 0;
    float m_MaxSpeedToNormalPercent = 0;
    int m_MinSpeed = 0;
    int m_NormalSpeed = 0;
    int m_MaxSpeed = 0;
};
