/*
 * Checks logging, checksummed storage, file copies, zip unpacking and the SQLite wrapper against
 * real files in the fixture's folders. A test prepares or damages files directly, calls the
 * helper, then looks at the returned value, at what lies on disk and at the lines collected in
 * m_Console. The stores and the database handler are shared instances that keep their state
 * between calls, so the order of the steps within a test matters.
 */
#include <filesystem>
#include <thread>

#include "common/Base64.h"
#include "common/FileOperation.h"
#include "common/GameDataEncrytion.h"
#include "common/Logger.h"
#include "common/SQLiteHandler.h"
#include "common/StorageTest.h"
#include "common/ZipHelper.h"
#include "engine/io/UserDefault.h"

using namespace Common;
using testing::HasSubstr;

namespace {

TEST_F(StorageTest, AFullLogGoesToOneFileWhicheverThreadsFilledIt) {
    const auto chatter = [] {
        // Two threads with 500 lines each log 1000 lines, which is enough for the log to be
        // written without a call of printToFile.
        for (int line = 0; line < 500; ++line) Logger::log_warn("line %d", line);
    };
    std::thread other(chatter);
    chatter();
    other.join();

    const std::vector<std::string> files = FileOperation::getDirAllFiles(m_Folder + "log");
    ASSERT_EQ(files.size(), 1u);
    const std::string text = FileOperation::GetStringFromFile(m_Folder + "log/" + files[0]);
    EXPECT_EQ(std::ranges::count(text, '\n'), 999);
    EXPECT_THAT(text.substr(0, text.find('\n')), testing::MatchesRegex(R"(\|warn\|[-0-9]+ [0-9:]+ line 0 )"));
}

TEST_F(StorageTest, ALogThatCannotBeWrittenComplainsAndGoesOn) {
    Files::writeFile(m_Folder + "log", "in the way");
    for (int line = 0; line < 1000; ++line) Logger::log_info("line %d", line);
    EXPECT_THAT(m_Console, testing::EndsWith("_log!\nline 999\n"));
}

TEST_F(StorageTest, EachWriteOfTheLogKeepsAFileOfItsOwn) {
    // Writes this close together mostly share a millisecond, and so a time stamp.
    for (int write = 0; write < 3; ++write) {
        Logger::log_warn("write %d", write);
        Logger::printToFile(Commmon::LogFilterType::All);
    }
    const std::vector<std::string> files = FileOperation::getDirAllFiles(m_Folder + "log");
    ASSERT_EQ(files.size(), 3u);
    // The texts are joined before the search, so it does not matter in which order the files are
    // listed.
    std::string texts;
    for (const std::string& file : files) texts += FileOperation::GetStringFromFile(m_Folder + "log/" + file);
    for (const char* line : {" write 0 \n", " write 1 \n", " write 2 \n"})
        EXPECT_THAT(texts, HasSubstr(line));
}

TEST_F(StorageTest, ATamperedValueReadsAsAbsent) {
    auto* store = GameDataEncrytion::GetInstance();
    store->SaveIntData("abc", -7);
    // The store encodes both key and value, so raw access through UserDefault has to use YWJj to
    // reach the entry saved as abc.
    EXPECT_EQ(vorla::UserDefault::getInstance()->getData("YWJj"), "LTc=");
    EXPECT_EQ(store->GetIntData("abc"), std::pair(-7, true));
    EXPECT_TRUE(store->VerifyMD5());

    // Writing through UserDefault goes past the store, so its check no longer matches the value.
    // The read then yields 0 with false instead of the replaced value, and the check of the whole
    // store fails too.
    vorla::UserDefault::getInstance()->setData("YWJj", "OTk=");
    vorla::UserDefault::getInstance()->flush();
    EXPECT_EQ(store->GetIntData("abc"), std::pair(0, false));
    EXPECT_THAT(m_Console, HasSubstr("Data verify wrong! Name = YWJj"));
    EXPECT_FALSE(store->VerifyMD5());
}

TEST_F(StorageTest, ABatchReachesTheDiskOnlyAtItsEnd) {
    const std::string file = vorla::UserDefault::getInstance()->getFilePath();
    {
        // The batch holds the write back until its scope closes. Inside the scope the file does
        // not even exist yet.
        const GameDataEncrytion::Batch batch;
        GameDataEncrytion::GetInstance()->SaveIntData("abc", 1);
        EXPECT_FALSE(Files::readFile(file));
    }
    // A second UserDefault on the same path reads what is on disk, not what the shared instance
    // holds in memory.
    EXPECT_EQ(vorla::UserDefault(file).getData("YWJj"), "MQ==");
    EXPECT_TRUE(GameDataEncrytion::GetInstance()->VerifyMD5());
}

TEST_F(StorageTest, AFailedCopyLeavesTheTargetAsItWas) {
    Files::writeFile(m_Package + "data/a", "packaged");
    ASSERT_TRUE(FileOperation::copyData("a", "data"));
    // Without its source the second copy must fail before it touches the target, which still holds
    // the result of the first copy.
    Files::removeFile(m_Package + "data/a");
    EXPECT_FALSE(FileOperation::copyData("a", "data"));
    EXPECT_EQ(Files::readFile(m_Folder + "data/a"), "packaged");
    EXPECT_THAT(m_Console, HasSubstr("Copy a to WRDir Failed!"));
}

TEST_F(StorageTest, AnEncryptedEntryNeedsItsPasswordAndItsExactName) {
    const std::string archive = m_Folder + "a.zip";
    Files::writeFile(
        archive,
        base64_decode("UEsDBBQAAQAIAAAAIQCpMMX+FQAAAAcAAAABAAAAYciJyVu03qwOWp1+ny0TQmzsPbrKhVBLAQIUABQAAQAI"
                      "AAAAIQCpMMX+FQAAAAcAAAABAAAAAAAAAAAAAAAAAAAAAABhUEsFBgAAAAABAAEALwAAADQAAAAAAA=="));
    EXPECT_EQ(Files::getFileDataFromZipPassward(archive, "secret", "a"), "content");
    // The name is compared with its letter case, so A does not find a.
    EXPECT_FALSE(Files::getFileDataFromZipPassward(archive, "secret", "A"));
    EXPECT_FALSE(Files::getFileDataFromZipPassward(archive, "wrong", "a"));
    EXPECT_FALSE(Files::getFileDataFromZipPassward(archive, "", "a"));
}

TEST_F(StorageTest, AnArchiveStaysInItsFolder) {
    // The package lies inside m_Folder, so ../evil unpacked from here would land at m_Folder/evil,
    // the path that the last check reads. The harmless entry is still unpacked although the call
    // as a whole reports failure.
    const std::string archive = m_Package + "a.zip";
    writeZip(archive, {{"sub/", ""}, {"sub/good", "content"}, {"../evil", "content"}});
    EXPECT_FALSE(ZipHelper::getInstance()->decompressZipNew(archive, "../evil", ""));
    EXPECT_FALSE(ZipHelper::getInstance()->decompressZip(archive, ""));
    EXPECT_EQ(Files::readFile(m_Package + "sub/good"), "content");
    EXPECT_FALSE(Files::readFile(m_Folder + "evil"));
}

TEST_F(StorageTest, SqlFailuresAreReportedAndNamesAreQuoted) {
    SQLiteHandler* sql = SQLiteHandler::getInstance();
    // A missing file is not created by opening it. An empty file, in contrast, is a valid SQLite
    // database without tables.
    EXPECT_FALSE(sql->openDB("a.db", ""));
    Files::writeFile(m_Folder + "a.db", "");
    ASSERT_TRUE(sql->openDB("a.db", ""));
    EXPECT_FALSE(sql->execSQL("nonsense"));
    // Inside a quoted SQL name a doubled quote stands for one, so the table is called a'b"c.
    ASSERT_TRUE(sql->execSQL(R"(CREATE TABLE "a'b""c" AS SELECT 1, 2, 3)"));
    // The table has one row of three columns, and the count is 3.
    EXPECT_EQ(sql->getDataCount("a'b\"c"), 3);
    // Pasted unquoted into a query, this name would make the condition true for the table that
    // exists by now.
    EXPECT_FALSE(sql->tableIsExist("x' OR '1'='1"));
    sql->deleteTable("a'b\"c");
    EXPECT_FALSE(sql->tableIsExist("a'b\"c"));
}

TEST_F(StorageTest, EncryptionReallyChangesTheFile) {
    SQLiteHandler* sql = SQLiteHandler::getInstance();
    const auto isReadable = [&] {
        // SQLite stores the CREATE statement as text in the file, so the table name shows up in
        // the bytes as long as they are not encrypted. The file must exist, since the result is
        // dereferenced unchecked.
        return Files::readFile(m_Folder + "a.db")->find("needle") != std::string::npos;
    };
    Files::writeFile(m_Folder + "a.db", "");
    ASSERT_TRUE(sql->openDB("a.db", "") && sql->execSQL("CREATE TABLE needle(a)"));
    // There is nothing to decrypt yet, and that counts as a failure.
    EXPECT_FALSE(sql->decryptionDB());
    // The quote in the password checks that it reaches the database intact.
    EXPECT_TRUE(sql->encryptionDB("it's secret"));
    EXPECT_FALSE(isReadable());
    EXPECT_TRUE(sql->decryptionDB());
    EXPECT_TRUE(isReadable());
}

}  // namespace
