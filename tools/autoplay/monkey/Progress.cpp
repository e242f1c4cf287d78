#include "monkey/Progress.h"

#include <functional>
#include <vector>

#include "common/GameDataEncrytion.h"
#include "data/Data_PlayerInfo.h"
#include "data/Data_Stage.h"
#include "data/Level.h"
#include "game/PlayerRecords.h"

namespace {

constexpr int kMostStars = 3;
constexpr int kFewLevels = 8;
/// The last levels are left to play.
constexpr int kMostLevelsLeft = 3;

int between(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution(low, high)(random);
}

int firstLevelOfChapter(int chapter) {
    int first = 1;
    for (const MapChapterInfo& info : Level::getInstance()->m_MapChapterInfo) {
        if (info.chapter < chapter) first += info.levelNum;
    }
    return first;
}

/// The best score that earns those stars.
int scoreFor(int level, int stars) {
    const ArmsData& row = Level::swi[static_cast<std::size_t>(level - 1)];
    const double scores[] = {0, row.oneStarScore, row.twoStarScore, row.threeStarScore};
    return static_cast<int>(scores[stars]);
}

/// Levels up to `won` won with the stars that `starsOf` gives, the next one open and the rest shut.
void writeStages(int won, const std::function<int()>& starsOf) {
    const Common::GameDataEncrytion::Batch together;
    Data_Stage& stages = *stageRecord();
    int highScore = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
        StageInfo stage;
        stage.stageID = level - 1;
        stage.loaded = true;  // As a stage that the game has read or opened.
        stage.open = level <= won + 1 ? 1 : 0;
        stage.played = level <= won ? 1 : 0;
        stage.stars = level <= won ? starsOf() : 0;
        stage.best = scoreFor(level, stage.stars.GetValue());
        stage.straightlose = 0;
        stages.SetStageInfo(stage);
        highScore += stage.best.GetValue();
    }
    Data_PlayerInfo& player = *playerRecord();
    player.m_HighScore = highScore;
    player.SaveHighScore();
}

/// The first level that a gate still shut guards, or 0 when every gate is open.
int levelBehindShutGate(std::mt19937& random) {
    std::vector<int> levels;
    for (const UnlockInfo& gate : Level::getInstance()->m_UnlockInfo) {
        if (playerRecord()->getUnlockItemOpen(gate.id)) continue;
        const int level = gate.chapter != 0 ? firstLevelOfChapter(gate.chapter) : gate.level;
        // One star for each level before it must be too few.
        if (level > 1 && level - 1 < gate.starsNeeded) levels.push_back(level);
    }
    return levels.empty() ? 0 : levels[static_cast<std::size_t>(between(random, 0, int(levels.size()) - 1))];
}

void forgetTips() {
    Data_PlayerInfo& player = *playerRecord();
    for (const std::string& name : player.m_TipNames) {
        player.m_Tips[name] = 0;
        player.SaveTips(name);
    }
}

}  // namespace

Progress prepareProgress(Progress progress, std::mt19937& random) {
    const auto anyStars = [&] { return between(random, 1, kMostStars); };
    switch (progress) {
        case Progress::Fresh:
            writeStages(0, anyStars);
            forgetTips();
            break;
        case Progress::FewLevels: writeStages(between(random, 1, kFewLevels), anyStars); break;
        case Progress::ShutGate:
            if (const int level = levelBehindShutGate(random); level > 0) {
                writeStages(level - 1, [] { return 1; });
                break;
            }
            return prepareProgress(Progress::FewLevels, random);
        case Progress::LastLevels:
            writeStages(kLevelCount - between(random, 1, kMostLevelsLeft),
                        [&] { return between(random, 2, kMostStars); });
            break;
    }
    return progress;
}
