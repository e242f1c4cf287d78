#pragma once

#include <string>

namespace Common {

/// The analytics events, each one call to the host. `version` is the data version in use, and `level`
/// counts from 1.
class StatisticsIntegration {
public:
    StatisticsIntegration() = delete;

    static void SceneEnter(const std::string& page, int version);
    static void SceneExit(const std::string& page, int version);
    static void CountStatistics(const std::string& event, int version);
    static void ButtonClickStatistics(const std::string& path, int version);
    static void CalcStatistics(const std::string& event, const std::string& value, int version);
    static void CalcStatistics(const std::string& event, int value, int version);
    /// A value that the host is not to calculate with.
    static void CalcStatisticsStr(const std::string& event, const std::string& value, int version);

    static void LevelStart(int level, int version);
    static void LevelOver(int level, bool win, int version);
    static void LevelStar(int level, int stars, int version);
    /// `bucket` is the class of the play time, from 1 to 8.
    static void LevelWinTime(int level, int bucket, int version);
    static void LevelFailTime(int level, int bucket, int version);
    static void LevelQuit(int level, int version);
    /// The player chose to revive.
    static void fuhuo(int level, int version);

    static void shootBallNumber(int a, int b, int version);
    static void appUpdate(int state, int version);
    static void PromoCode(const std::string& code);
};

}  // namespace Common
