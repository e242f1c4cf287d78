/*
 * Fills the level table and the unlock rules from an SQLite file that is packed in an archive. The
 * file is extracted, opened, read one table at a time through row callbacks, then closed and
 * deleted, so it exists unpacked only during the read. The callbacks take columns by position,
 * which ties their order of reading to the column order of the tables.
 */
#include "BuildSettings.h"
#include "common/FileOperation.h"
#include "common/SQLiteHandler.h"
#include "common/ZipHelper.h"
#include "data/Level.h"
#include "data/Row.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"

using namespace vorla;
using namespace Common;

namespace {

constexpr char kArchive[] = "data/tavo2.db";
constexpr char kExtracted[] = "data/tavo2.sqlite";

void readTable(const std::string& table, SQLiteHandler::RowCallback readRow) {
    if (SQLiteHandler::getInstance()->tableIsExist(table)) {
        SQLiteHandler::getInstance()->execSQL("SELECT * FROM " + table, readRow);
    } else {
        console::log("警告警告：%s表格不存在", table.c_str());
    }
}

}  // namespace

void Level::ArmsDataInit() {
    openDB();
    readTable("level", loadArmsData);
    readTable("unlockinfo", loadUnlockData);
    closeDB();
}

void Level::openDB() {
    // Clears a leftover from an interrupted run, so that a failed extraction cannot go unnoticed
    // behind an old file.
    FileUtils::removeFile(FileOperation::getPathInWRDir(kExtracted));
    // A copy that is already in the writable directory is kept and used.
    if (!FileOperation::isFileExistInWRDir(kArchive)) FileOperation::copyData("tavo2.db", "data");
    if (!ZipHelper::getInstance()->decompressZipNew(FileOperation::getPathInWRDir(kArchive), "tavo2.sqlite",
                                                    "")) {
        console::error("open zip failed!");
        console::reportMissing("level database", kArchive);
    }
    SQLiteHandler::getInstance()->openDB(kExtracted, BuildSettings::kDatabasePassword);
}

void Level::closeDB() {
    SQLiteHandler::getInstance()->closeDB();
    // Comes after closing, since an open file cannot be deleted on every platform.
    FileUtils::removeFile(FileOperation::getPathInWRDir(kExtracted));
}

int Level::loadArmsData(void*, int columns, char** values, char** names) {
    // By the convention of SQLite's row callbacks, a non-zero result stops the query, while 0 goes
    // on to the next row.
    if (!values || !names) return -1;
    Row row(columns, values);
    const int id = row.integer(-1);
    // Also catches a NULL id, which reads as -1. The row is skipped and the query continues.
    if (id < 1 || id > kLevelCount) return 0;

    ArmsData& level = swi[id - 1];
    level.id = id;
    // Each read moves one column on, so these lines must keep their order, which differs from that
    // of the fields in `ArmsData`. Dropping one would shift every value after it.
    level.ballsPerWave = row.real(-1);
    level.waveCount = row.real(-1);
    level.colorCount = row.real(-1);
    for (int& weight : level.itemWeight) weight = row.integer(0);
    level.itemInterval = row.real(-1);
    level.spareValue = row.real(-1);
    level.oneStarScore = row.real(-1);
    level.twoStarScore = row.real(-1);
    level.threeStarScore = row.real(-1);
    level.pathName = row.text("NULL");
    for (double& weight : level.colorRunWeight) weight = row.real(-1);
    level.isEpic = row.integer(0);
    level.bossID = row.integer(0);
    return 0;
}

int Level::loadUnlockData(void*, int columns, char** values, char** names) {
    if (!values || !names) return -1;
    Row row(columns, values);
    // Braced initialisers are evaluated from left to right, so the five reads follow the column
    // order. Rules are appended, so a second load would list them twice.
    getInstance()->m_UnlockInfo.push_back({.id = row.integer(-1),
                                           .level = row.integer(-1),
                                           .chapter = row.integer(-1),
                                           .starsNeeded = row.integer(-1),
                                           .type = row.integer(-1)});
    return 0;
}
