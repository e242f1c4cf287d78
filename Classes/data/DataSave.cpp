/*
 * Mirrors one user's level rows in `m_LevelData` and writes each change to both the map and the
 * table. The query callbacks capture nothing, so they leave their results in members of the single
 * instance, from where `getDataCount` and `commonQuery` copy them out. The database has to be open
 * before any of this. Loading only adds or overwrites entries, which is why `changeUser` empties
 * the map before it reads the next user's rows.
 */
#include "data/DataSave.h"

#include <algorithm>
#include <utility>

#include "BuildSettings.h"
#include "common/FileOperation.h"
#include "common/SQLiteHandler.h"
#include "data/Globals.h"
#include "data/Row.h"
#include "engine/core/Console.h"

using namespace vorla;
using namespace Common;

namespace {

constexpr char kDatabase[] = "data/orvalen_save.sqlite";

SQLiteHandler& database() {
    return *SQLiteHandler::getInstance();
}

// The numbers can be formatted into the statement because they are ints. The row's own
// `straightlose` is not used: a new row starts at 0.
void insertRow(const std::string& user, const UserLevelData& row) {
    database().execSQL(
        format("INSERT INTO leveldata (userid, level, star, score, straightlose) VALUES (?, %d, %d, %d, 0)",
               row.level, row.star, row.score),
        nullptr, user);
}

// `assignments` becomes part of the SQL itself, so callers must build it from column names and
// numbers, not from outside text.
void updateRow(const std::string& user, int level, const std::string& assignments) {
    database().execSQL(
        format("UPDATE leveldata SET %s WHERE userid = ? AND level = %d", assignments.c_str(), level),
        nullptr, user);
}

// The braces evaluate the four reads from left to right, so the columns selected in
// `loadLevelData` must keep the order of the struct's fields. If a level occurs twice, the later
// row wins.
int readLevelRow(void*, int columns, char** values, char**) {
    Row row(columns, values);
    const UserLevelData data{row.integer(0), row.integer(0), row.integer(0), row.integer(0)};
    DataSave::getInstance()->m_LevelData[data.level] = data;
    return 0;
}

}  // namespace

DataSave* DataSave::getInstance() {
    static auto* instance = new DataSave;
    return instance;
}

void DataSave::openDB() {
    // Copied only when the file is missing, so that rows saved earlier are not replaced.
    if (!FileOperation::isFileExistInWRDir(kDatabase)) FileOperation::copyData("orvalen_save.sqlite", "data");
    database().openDB(kDatabase, BuildSettings::kDatabasePassword);
}

void DataSave::closeDB() {
    database().closeDB();
}

void DataSave::loadData() {
    loadLevelData();
    // With the switch on, every level up to `kLevelCount` that has no row gets an empty one, which
    // raises `getMaxUnlockLevel` to at least that level.
    if (Switch_Game_Test == 0) return;
    // One transaction spares a separate commit for each of the inserts.
    database().beginTransaction();
    for (int level = 1; level <= kLevelCount; ++level) {
        if (!m_LevelData.contains(level)) addLevelData(level, 0, 0);
    }
    database().commitTransaction();
}

void DataSave::loadLevelData() {
    console::log("loadLevelData");
    if (database().tableIsExist("leveldata")) {
        database().execSQL("SELECT level, star, score, straightlose FROM leveldata WHERE userid = ?",
                           readLevelRow, m_UserId);
    } else {
        console::log("警告警告：leveldata表格不存在");
    }
    console::log("loadLevelData = %ld", static_cast<long>(m_LevelData.size()));
}

void DataSave::changeUser(const std::string& id) {
    if (id == m_UserId) return;
    // Done before loading, so that a row added here is among those read. An empty id and "0" get
    // none.
    if (!id.empty() && id != "0") openNextLevelFor(id);
    clearData();
    m_UserId = id;
    loadData();
}

void DataSave::openNextLevelFor(const std::string& id) {
    // A row with neither stars nor score is a level still open to play, so no other is needed.
    if (getDataCount("SELECT count(*) FROM leveldata WHERE userid = ? AND star = 0 AND score = 0", id) > 0)
        return;
    Rows highest =
        commonQuery("SELECT level FROM leveldata WHERE userid = ? ORDER BY level DESC LIMIT 1", id);
    // A user without rows starts at level 1, and one whose highest row is 7 gets level 8. It calls
    // `insertRow` directly because `addLevelData` would write for `m_UserId`, which is still the
    // previous user.
    insertRow(id, {.level = highest.empty() ? 1 : CommonHelper::String2Int(highest.front()["level"]) + 1});
}

void DataSave::addLevelData(int level, int score, int star) {
    // The fields run star, score, while the parameters run score, star.
    m_LevelData[level] = {level, star, score, 0};
    insertRow(m_UserId, m_LevelData[level]);
}

void DataSave::completeLevel(int level, int score, int star) {
    UserLevelData* row = getFixedLevelData(level);
    if (!row) return;
    // A copy, because `row` points into the map and is overwritten next, while the comparisons
    // below need the earlier values.
    const UserLevelData old = *row;
    *row = {level, std::max(old.star, star), std::max(old.score, score), std::min(old.straightlose, 0)};
    // The best of each is kept separately: after 2 stars and 500 points, a replay with 3 stars and
    // 400 points stores 3 and 500.
    if (score > old.score || star > old.star) {
        updateRow(
            m_UserId, level,
            format("star = %d, score = %d, straightlose = %d", row->star, row->score, row->straightlose));
    }
    if (old.score == 0) addLevelData(level + 1, 0, 0);
}

void DataSave::failedLevel(int level) {
    UserLevelData* row = getFixedLevelData(level);
    // The increment changes the mirrored row and passes on the new value, so map and table agree.
    if (row) updateRow(m_UserId, level, format("straightlose = %d", ++row->straightlose));
}

int DataSave::getTotalScore(int lastLevel) const {
    int total = 0;
    for (const auto& [level, row] : m_LevelData) {
        if (level <= lastLevel) total += row.score;
    }
    return total;
}

int DataSave::getTotalStarNum() const {
    int total = 0;
    for (const auto& [level, row] : m_LevelData) total += row.star;
    return total;
}

// The pointer survives the adding of other levels, as `std::map` does not move its entries, but
// not `clearData` or `changeUser` to another user.
UserLevelData* DataSave::getFixedLevelData(int level) {
    const auto entry = m_LevelData.find(level);
    return entry == m_LevelData.end() ? nullptr : &entry->second;
}

int DataSave::getDataCount(const std::string& statement, const std::optional<std::string>& userId) {
    const auto readCount = [](void*, int columns, char** values, char**) {
        int& count = getInstance()->m_DataCount;
        count = Row(columns, values).integer(count);
        return 0;
    };
    // A statement that yields no row never calls `readCount`, so an earlier count would otherwise
    // be returned.
    m_DataCount = 0;
    database().execSQL(statement, readCount, userId);
    return m_DataCount;
}

DataSave::Rows DataSave::commonQuery(const std::string& statement, const std::optional<std::string>& userId) {
    const auto readRow = [](void*, int columns, char** values, char** names) {
        auto& byName = getInstance()->m_QueryRows.emplace_back();
        Row row(columns, values);
        // Two columns of the same name share one entry, and the later one wins; give them aliases
        // to keep both.
        for (int column = 0; column < columns; ++column) byName[names[column]] = row.text("");
        return 0;
    };
    m_QueryRows.clear();
    database().execSQL(statement, readRow, userId);
    // Returned as a copy, since the next query clears the member.
    return m_QueryRows;
}
