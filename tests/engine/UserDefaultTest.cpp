/*
 * Checks that stored values survive a failed flush, and that files the store cannot use are kept
 * under another name.
 */
#include "engine/io/UserDefault.h"

#include "engine/io/FileUtils.h"
#include "support/EngineTest.h"

using namespace vorla;

namespace {

using UserDefaultTest = EngineTest;

TEST_F(UserDefaultTest, AFailedFlushKeepsTheOldFileAndIsTriedAgain) {
    const std::string path = m_Folder + "store";
    // The length is given because the zero byte would otherwise end the string after the first
    // letter.
    const std::string bytes("a\0\xff", 3);
    UserDefault store(path);
    store.setData("key", bytes);
    ASSERT_TRUE(store.flush());

    // A directory in the place of the temporary file makes the flush fail; removing it lets the
    // retry succeed.
    FileUtils::createDirectory(path + ".tmp");
    store.setData("key", "new");
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(UserDefault(path).getData("key"), bytes);

    std::remove((path + ".tmp").c_str());
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(UserDefault(path).getData("key"), "new");
}

TEST_F(UserDefaultTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
    const std::string path = m_Folder + "store";
    // One text is cut short, the other is an array instead of an object. The second finds
    // ".damaged" taken and must not replace it.
    for (const char* damage : {"{\"cut", "[]"}) {
        FileUtils::writeFile(path, damage);
        UserDefault store(path);
        store.setData("key", "value");
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(FileUtils::readFile(path + ".damaged"), "{\"cut");
    EXPECT_EQ(FileUtils::readFile(path + ".damaged2"), "[]");
}

}  // namespace
