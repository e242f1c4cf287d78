/*
 * Puts the levels and the star gates into two tables of an encrypted database and packs that
 * database as the one entry of a zip archive. The tables first go to a scratch file beside the
 * archive, which is read back whole, packed and then deleted. The inserts name no columns, so the
 * order of a row alone ties its values to them.
 */
#include "tools/bake/levels/LevelDatabase.h"

#include <zip.h>

#include <stdexcept>

#include "tools/bake/EncryptedDatabase.h"
#include "tools/bake/Files.h"
#include "tools/bake/levels/PathFile.h"

namespace bake {
namespace {

using Row = std::vector<EncryptedDatabase::Value>;

constexpr const char* kEntryName = "tavo2.sqlite";
constexpr int kStarsOnlyGate = 0;

// The game takes the columns of both tables by position.
constexpr const char* kCreateLevel =
    "CREATE TABLE level (id INTEGER PRIMARY KEY, ballsPerWave, waveCount, colorCount,"
    " slow, stop, reverse, transform, sniper, bomb, sameColor, itemInterval, spareValue,"
    " oneStarScore, twoStarScore, threeStarScore, pathName,"
    " run1, run2, run3, run4, run5, run6, run7, isEpic, bossID)";
constexpr const char* kCreateUnlockInfo =
    "CREATE TABLE unlockinfo (id INTEGER PRIMARY KEY, level, chapter, starsNeeded, type)";

// The values must follow the order of `kCreateLevel`: 4 + 7 + 2 + 3 + 1 + 7 + 2 make its 26
// columns. The 0 beside the item interval fills `spareValue`.
Row rowOf(const LevelDesign& level) {
    const Tuning& tuning = level.tuning;
    Row row{level.number, tuning.ballsPerWave, tuning.waves, tuning.colours};
    const auto add = [&](const auto& values) { row.insert(row.end(), values.begin(), values.end()); };
    add(tuning.itemWeights);
    add(std::array{tuning.itemInterval, 0});
    add(tuning.starScores);
    row.emplace_back(pathName(level));
    add(tuning.runWeights);
    add(std::array{level.epic ? 1 : 0, level.boss});
    return row;
}

void insert(EncryptedDatabase& database, const std::string& table, const Row& row) {
    std::string marks = "?";
    for (size_t column = 1; column < row.size(); ++column) marks += ",?";
    database.execute("INSERT INTO " + table + " VALUES (" + marks + ")", row);
}

void writeTables(const fs::path& file, const std::vector<LevelDesign>& levels,
                 const std::vector<StarGate>& gates) {
    // The database object is gone when this function returns, before the caller reads the file.
    EncryptedDatabase database(file);
    database.execute("BEGIN");
    database.execute(kCreateLevel);
    database.execute(kCreateUnlockInfo);
    for (const LevelDesign& level : levels) insert(database, "level", rowOf(level));
    for (const StarGate& gate : gates) {
        insert(database, "unlockinfo", {gate.id, gate.level, gate.chapter, gate.stars, kStarsOnlyGate});
    }
    database.execute("COMMIT");
}

void writeArchive(const fs::path& archive, const std::string& content) {
    const auto close = [](zipFile zip) { return zipClose(zip, nullptr); };
    // The deleter closes the archive when a step before the last one fails. Otherwise `release`
    // gives the handle up, so that it is closed just once and the result of closing counts:
    // `zipClose` finishes the entry and writes the directory at the end of the archive.
    std::unique_ptr<void, decltype(close)> zip(zipOpen(archive.c_str(), APPEND_STATUS_CREATE));
    zip_fileinfo info{};
    // Days count from 1. The rest stays zero, so the entry's date does not depend on when the bake
    // runs.
    info.tmz_date.tm_mday = 1;
    const bool written =
        zip &&
        zipOpenNewFileInZip(zip.get(), kEntryName, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION) == ZIP_OK &&
        zipWriteInFileInZip(zip.get(), content.data(), static_cast<unsigned>(content.size())) == ZIP_OK &&
        close(zip.release()) == ZIP_OK;
    if (!written) throw std::runtime_error("cannot write " + archive.string());
}

}  // namespace

void writeLevelDatabase(const fs::path& archive, const std::vector<LevelDesign>& levels,
                        const std::vector<StarGate>& gates) {
    const fs::path tables = archive.parent_path() / kEntryName;
    writeTables(tables, levels, gates);
    writeArchive(archive, readFile(tables));
    fs::remove(tables);
}

}  // namespace bake
