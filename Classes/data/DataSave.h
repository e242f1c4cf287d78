#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct UserLevelData {
    int level = 0;
    int star = 0;
    int score = 0;
    int straightlose = 0;
};

/// The current game-hall user's rows of the save database, mirrored in memory. Main thread only.
///
/// The user id comes from outside, so it reaches SQLite only as a bound parameter. The player's
/// progress itself lives in `Data_Stage`.
class DataSave {
public:
    using Rows = std::vector<std::map<std::string, std::string>>;

    static DataSave* getInstance();

    void handleBeforeGameStart() { openDB(); }
    void openDB();
    void closeDB();

    void loadData();
    void loadLevelData();
    void clearData() { m_LevelData.clear(); }
    /// Loads that user's rows, after giving a user without an open level their next one.
    void changeUser(const std::string& id);

    void addLevelData(int level, int score, int star);
    void completeLevel(int level, int score, int star);
    void failedLevel(int level);

    int getTotalScore(int lastLevel) const;
    int getTotalScore() const { return getTotalScore(getMaxUnlockLevel()); }
    int getTotalStarNum() const;
    /// 0 without any rows.
    int getMaxUnlockLevel() const { return m_LevelData.empty() ? 0 : m_LevelData.rbegin()->first; }
    /// Null when the level has no row.
    UserLevelData* getFixedLevelData(int level);

    /// The first column of the statement's last row. A user id is bound to the statement's parameter.
    int getDataCount(const std::string& statement, const std::optional<std::string>& userId = std::nullopt);
    /// Each row as values by column name.
    Rows commonQuery(const std::string& statement, const std::optional<std::string>& userId = std::nullopt);

    std::string m_UserId = "0";
    std::map<int, UserLevelData> m_LevelData;

private:
    void openNextLevelFor(const std::string& id);

    int m_DataCount = 0;
    Rows m_QueryRows;
};
