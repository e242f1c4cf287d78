/*
 * Checks how level tables, unlock rules and the save database are loaded from encrypted SQLite
 * files. A test builds a database from SQL text and puts it into the package or save folder, the
 * levels inside a zip archive and the save database as a plain file. It then runs the loader and
 * compares the shared Level or DataSave instance, the console warnings and the files left behind.
 */
#include "BuildSettings.h"
#include "common/StorageTest.h"
#include "data/DataSave.h"
#include "data/Level.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Columns after id get their names from the bare values, so a reader has to go by position. The
// inserted rows have an id, or NULL, and nothing else, which tests empty columns and unusual ids.
constexpr char kLevels[] =
    "CREATE TABLE level AS SELECT"
    " 2 AS id, 30, 4, 5, 1, 2, 3, 4, 5, 6, NULL, 12, 0, 100, 200, 300, 'road', 1, 2, 3, 4, 5, 6, NULL, 1, 3;"
    "INSERT INTO level (id) VALUES (3), (0), (185), (NULL);";
// Id 1 and the third-column value 2 occur twice, so the lookups have to settle which row counts.
constexpr char kRules[] =
    "CREATE TABLE unlockinfo AS VALUES (1, NULL, 2, 20, 1), (2, 9, 2, 30, 0), (1, 5, 3, 40, 0);";
// The expected warnings say that the table level or unlockinfo does not exist.
constexpr char kNoLevels[] = "警告警告：level表格不存在";
constexpr char kNoRules[] = "警告警告：unlockinfo表格不存在";

class Databases : public StorageTest {
protected:
    /// The bytes of an encrypted database.
    std::string build(const std::string& statements,
                      const char* password = BuildSettings::kDatabasePassword) {
        return makeDatabase(m_Folder, statements, password);
    }

    // Despite its ending this is a zip archive, and the database is its entry tavo2.sqlite.
    std::string archive() const { return m_Package + "data/tavo2.db"; }
    void packageLevels(const std::string& database) { writeZip(archive(), {{"tavo2.sqlite", database}}); }
};

TEST_F(Databases, LevelsAndRulesLoadByColumnPosition) {
    packageLevels(build(std::string(kLevels) + kRules));
    Level::ArmsDataInit();

    // The row with id 2 goes to index 1.
    const ArmsData& row = Level::swi[1];
    EXPECT_EQ(std::tie(row.ballsPerWave, row.waveCount, row.colorCount, row.itemInterval),
              std::tuple(30, 4, 5, 12));
    EXPECT_EQ(std::tie(row.oneStarScore, row.threeStarScore, row.pathName, row.bossID),
              std::tuple(100, 300, "road", 3));
    // NULL as the seventh weight becomes 0 here but -1 in the weights below.
    EXPECT_THAT(row.itemWeight, testing::ElementsAre(1, 2, 3, 4, 5, 6, 0));
    EXPECT_THAT(row.colorRunWeight, testing::ElementsAre(1, 2, 3, 4, 5, 6, -1));
    EXPECT_EQ(Level::swi[2].pathName, "NULL");
    // Two rows name chapter 2 and the first one's 20 is returned. For id 1 the later row wins with
    // 40.
    EXPECT_EQ(Level::getInstance()->getChapterUnlockNeedStar(2), 20);
    EXPECT_EQ(Level::getInstance()->getLevelUnlockID(9), 2);
    EXPECT_EQ(Level::getInstance()->getUnlockInfoWithID(1).starsNeeded, 40);
    // The unpacked database must not stay behind in the save folder.
    EXPECT_FALSE(Files::readFile(m_Folder + "data/tavo2.sqlite"));
}

// A data update leaves its levels in the save folder, and they are played rather than the packaged ones.
TEST_F(Databases, UpdatedLevelsInTheSaveFolderWinOverThePackagedOnes) {
    packageLevels(build(kLevels));
    std::string updated = kLevels;
    // The 6 covers the word road together with its two quotes.
    updated.replace(updated.find("'road'"), 6, "'path'");
    Files::createDirectory(m_Folder + "data");
    writeZip(m_Folder + "data/tavo2.db", {{"tavo2.sqlite", build(updated)}});
    for (int launch = 0; launch < 2; ++launch) {
        // Clearing the row makes sure the path comes from this launch. The second launch shows
        // that the update is still found after it was read once.
        Level::swi[1] = {};
        Level::ArmsDataInit();
        EXPECT_EQ(Level::swi[1].pathName, "path") << "launch " << launch;
    }
}

TEST_F(Databases, AMissingTableWarnsAndTheOtherIsStillRead) {
    packageLevels(build(kRules));
    Level::ArmsDataInit();
    EXPECT_THAT(m_Console, AllOf(HasSubstr(kNoLevels), Not(HasSubstr(kNoRules))));
    EXPECT_TRUE(Level::getInstance()->checkChapterNeedUnlock(3));
}

TEST_F(Databases, AWrongPasswordWarns) {
    packageLevels(build(kLevels, "another"));
    Level::ArmsDataInit();
    // The archive unpacks, but the first statements fail on the undecipherable file, so both
    // tables count as missing.
    EXPECT_THAT(m_Console, AllOf(HasSubstr("sql exec error:"), HasSubstr(kNoLevels), HasSubstr(kNoRules)));
}

TEST_F(Databases, ADamagedArchiveWarns) {
    packageLevels(build(kLevels));
    std::string bytes = Files::readFile(archive()).value();
    // One flipped bit in the middle hits the data of the only entry rather than the directory at
    // the end, so the archive still looks whole until it is unpacked.
    bytes[bytes.size() / 2] ^= 1;
    Files::writeFile(archive(), bytes);
    Level::ArmsDataInit();
    EXPECT_THAT(m_Console, AllOf(HasSubstr("open zip failed!"), HasSubstr(kNoLevels), HasSubstr(kNoRules)));
}

TEST_F(Databases, AMissingSaveDatabaseWarnsAndLeavesNoEmptyCopy) {
    DataSave::getInstance()->handleBeforeGameStart();
    DataSave::getInstance()->loadData();
    EXPECT_THAT(m_Console, HasSubstr("警告警告：leveldata表格不存在"));
    EXPECT_FALSE(Files::readFile(m_Folder + "data/orvalen_save.sqlite"));
}

TEST_F(Databases, AUserIdFullOfQuotesIsPlainText) {
    Files::writeFile(
        m_Package + "data/orvalen_save.sqlite",
        build("CREATE TABLE leveldata(userid TEXT, level INT, star INT, score INT, straightlose INT)"));
    // Pasted into a statement the quotes would end the text early, and %s would upset a format
    // string. The id must come back unchanged as plain data.
    const std::string user = "'\"'); DROP TABLE leveldata; --%s";
    DataSave& save = *DataSave::getInstance();
    save.handleBeforeGameStart();
    save.changeUser(user);
    save.completeLevel(1, 500, 3);
    save.failedLevel(2);
    // Changing to another user empties the loaded levels, so the values checked below have to come
    // from the database.
    save.changeUser("0");
    EXPECT_TRUE(save.m_LevelData.empty());

    save.changeUser(user);
    ASSERT_EQ(save.getMaxUnlockLevel(), 2);
    EXPECT_EQ(save.getTotalScore(), 500);
    EXPECT_EQ(save.getFixedLevelData(2)->straightlose, 1);
    // The won level 1 and the failed level 2 make two rows, both with the same user id.
    EXPECT_EQ(save.commonQuery("SELECT userid FROM leveldata"), DataSave::Rows(2, {{"userid", user}}));
}

// A hall login gives the user a row for the level after the last one won, unless one waits unplayed.
TEST_F(Databases, ALoginOpensTheLevelAfterTheLastOneWonUnlessOneIsOpen) {
    // A score or a star is enough to count as won: level 12 has 10 points without stars, and level
    // 184 has a star without points. Level 2 of the user open has neither, so its four defeats
    // leave it waiting.
    Files::writeFile(
        m_Package + "data/orvalen_save.sqlite",
        build("CREATE TABLE leveldata(userid TEXT, level INT, star INT, score INT, straightlose INT);"
              "INSERT INTO leveldata VALUES ('won', 11, 2, 50, 0), ('won', 12, 0, 10, 0),"
              " ('open', 1, 3, 100, 0), ('open', 2, 0, 0, 4), ('all', 184, 1, 0, 0)"));
    const std::pair<const char*, std::vector<int>> kCases[] = {
        {"new", {1}}, {"won", {11, 12, 13}}, {"open", {1, 2}}, {"all", {184, 185}}};
    DataSave& save = *DataSave::getInstance();
    save.handleBeforeGameStart();
    for (const auto& [user, levels] : kCases) {
        save.changeUser(user);
        std::vector<int> loaded;
        for (const auto& [level, row] : save.m_LevelData) loaded.push_back(level);
        EXPECT_EQ(loaded, levels) << user;
    }
    // Logging out and in again must neither reset the four defeats nor add a row.
    save.changeUser("0");
    save.changeUser("open");
    EXPECT_EQ(save.getFixedLevelData(2)->straightlose, 4);
    // Five rows to begin with and one each for new, won and all make 8.
    EXPECT_EQ(save.getDataCount("SELECT count(*) FROM leveldata"), 8) << "each login added one row at most";
}

}  // namespace
