/*
 * Turns the database row of the level in `scene_num` into the settings used during play, and
 * answers questions about bosses, chapters and unlock rules. `getLevel` copies and adjusts the
 * row's values, so the table must have been loaded before. The chapter lookups add up level counts
 * in list order, so they need a filled and sorted chapter list.
 */
#include "data/Level.h"

#include <algorithm>

#include "common/DataPool.h"
#include "data/Data_Stage.h"

namespace {

constexpr int kDangerZoneBalls = 20;
constexpr int kMinSpeed = 17;
constexpr int kNormalSpeed = 66;
constexpr int kMaxSpeed = 1200;
constexpr double kRushShare = 0.4;  ///< Divided between the paths.
constexpr float kBossRushShare = 0.55f;
constexpr float kBossFastShare = 0.45f;
constexpr char kTwoPathMark[] = "shuang";

bool isLevel(int number) {
    return number >= 1 && number <= kLevelCount;
}

}  // namespace

Level* Level::getInstance() {
    static auto* instance = new Level;
    return instance;
}

void Level::getLevel() {
    // A number outside the range leaves the settings of the previous level in force.
    if (!isLevel(scene_num)) return;
    ArmsData& row = swi[scene_num - 1];

    m_LevelID = scene_num;
    m_IsBossLevel = checkBossLevel(m_LevelID);
    m_DangerousDistanceOfBall = kDangerZoneBalls;
    m_MinSpeed = kMinSpeed;
    m_NormalSpeed = kNormalSpeed;
    m_MaxSpeed = kMaxSpeed;
    m_MinDisBetweenBoci = 0;
    m_ColorCount = static_cast<int>(row.colorCount);
    std::ranges::transform(row.colorRunWeight, m_ColorRunWeight.begin(),
                           [](double weight) { return static_cast<int>(weight); });
    // Must follow the copying of the weights and the setting of `m_LevelID`. It changes the copy,
    // not the table, so defeats do not add up from one setup to the next.
    easeAfterDefeats();
    setUpPaths(row);
}

void Level::setUpPaths(ArmsData& row) {
    const int paths = row.pathName.find(kTwoPathMark) == std::string::npos ? 1 : 2;
    row.pathCount = paths;
    // A NULL wave count is loaded as -1, which as a vector size would turn into a huge number.
    const int waves = std::max(static_cast<int>(row.waveCount), 0);
    // The division drops the remainder before 1 is added: 31 balls over two paths give 16 for
    // each, over one path 32.
    m_WaveBallCount.assign(paths, std::vector<int>(waves, static_cast<int>(row.ballsPerWave) / paths + 1));
    m_SpeedDownIndex.assign(paths, SpeedDownIndex{});
    // Two paths get 0.2 each, a single one 0.4. Bosses 1 and 2 replace this below, however many
    // paths there are.
    m_MaxSpeedToNormalPercent = static_cast<float>(kRushShare / paths);

    if (getBossInMapId(m_LevelID) != 0) {
        m_SpeedDownIndex.front().bossFastFraction = kBossFastShare;
        m_MaxSpeedToNormalPercent = kBossRushShare;
    }
}

// Each defeat in a row turns some single balls into runs of three.
void Level::easeAfterDefeats() {
    const auto* stages = Common::DataPool::get<Data_Stage>();
    const int defeats = stages ? stages->GetStageInfo(m_LevelID - 1).straightlose.GetValue() : 0;
    // Never takes more than the weight holds: weight 5 after 3 defeats becomes 2, after 9 defeats
    // 0. A negative weight moves nothing.
    const int moved = std::max(std::min(defeats, m_ColorRunWeight[0]), 0);
    m_ColorRunWeight[0] -= moved;
    m_ColorRunWeight[2] += moved;
}

int Level::getBossId(int level) {
    return isLevel(level) ? swi[level - 1].bossID : 0;
}

int Level::getBossInMapId(int level) {
    const int boss = getBossId(level);
    return boss == 1 || boss == 2 ? 1 : 0;
}

void Level::sortMapChapterInfo() {
    std::ranges::stable_sort(m_MapChapterInfo, {}, &MapChapterInfo::chapter);
}

int Level::getMapBgOfLevel(int level) const {
    int first = 1;
    for (const MapChapterInfo& chapter : m_MapChapterInfo) {
        // With chapters of 10 and 15 levels, level 12 fails the range 1 to 10 and falls into the
        // second, 11 to 25.
        if (first <= level && level < first + chapter.levelNum) return chapter.bgMap;
        first += chapter.levelNum;
    }
    return 1;
}

int Level::getChapterWithLevel(int level) const {
    int last = 0;
    for (const MapChapterInfo& chapter : m_MapChapterInfo) {
        last += chapter.levelNum;
        if (level <= last) return chapter.chapter;
    }
    return 0;
}

bool Level::checkChapterNeedUnlock(int chapter) const {
    return std::ranges::count(m_UnlockInfo, chapter, &UnlockInfo::chapter) > 0;
}

bool Level::checkLevelNeedUnlock(int level) const {
    return std::ranges::count(m_UnlockInfo, level, &UnlockInfo::level) > 0;
}

UnlockInfo Level::firstRule(int UnlockInfo::*field, int value) const {
    const auto rule = std::ranges::find(m_UnlockInfo, value, field);
    return rule == m_UnlockInfo.end() ? UnlockInfo{} : *rule;
}

UnlockInfo Level::getUnlockInfoWithID(int id) const {
    // Searches from the back, so among rules that share an id the one loaded last wins.
    const auto rule = std::ranges::find(m_UnlockInfo.rbegin(), m_UnlockInfo.rend(), id, &UnlockInfo::id);
    return rule == m_UnlockInfo.rend() ? UnlockInfo{} : *rule;
}
