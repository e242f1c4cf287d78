#pragma once

#include <array>
#include <string>

/// One level's row of the level database.
struct ArmsData {
    int id = 0;
    double waveCount = 0;
    double ballsPerWave = 0;  ///< Over all paths.
    double colorCount = 0;
    double oneStarScore = 0;
    double twoStarScore = 0;
    double threeStarScore = 0;
    double itemInterval = 0;  ///< In seconds.
    double spareValue = 0;
    std::array<int, 7> itemWeight{};         ///< Of the item kinds 1 to 7.
    double pathCount = 0;                    ///< Not a column: set when the level is set up.
    std::array<double, 7> colorRunWeight{};  ///< Of runs of 1 to 7 balls.
    std::string pathName;
    int isEpic = 0;
    int bossID = 0;
};

/// A rule that keeps a chapter or a level closed until the player has enough stars.
struct UnlockInfo {
    int id = 0;
    int level = 0;
    int chapter = 0;
    int starsNeeded = 0;
    int type = 0;  ///< 1: a rewarded video also meets the rule.
};

/// A chapter, as the chapter map describes it.
struct MapChapterInfo {
    int chapter = 0;
    int levelNum = 0;
    int bgMap = 0;
    float x = 0;
    float y = 0;
};

/// The points of one path at which the chain changes speed.
struct SpeedDownIndex {
    int rushEndPoint = 0;
    int dangerStartPoint = 0;
    int bossFastEndPoint = 0;
    float bossFastFraction = 0;
};
