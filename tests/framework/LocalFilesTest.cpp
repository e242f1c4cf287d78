/*
 * Exercises the SQLite key-value store, the game info JSON and the parameter file reader on real
 * files. Each test gets a new folder, which SetUp makes the engine's package root and writable
 * path, so relative names such as "values.db" resolve there. Console lines are collected in the
 * fixture, which lets a test check the result of a failure and also whether it was reported. The
 * later suites are aliases or subclasses of the one fixture.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "common/GameCommonConfig.h"
#include "common/storage/DBStorage.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "shell/layout/iniFileLoaderBase.h"
#include "support/TempFolder.h"

using namespace Common;
using namespace vorla;
using testing::ElementsAre;

namespace {

/// One empty folder serves as both the package and the writable directory.
class LocalFiles : public testing::Test {
protected:
    void SetUp() override {
        folder = makeTempFolder("tavo");
        FileUtils::getInstance()->setPackageRoot(folder);
        FileUtils::getInstance()->setWritablePath(folder);
        // The line is copied into a string, because the view need not stay valid after the call.
        console::setSink([this](console::Level, std::string_view line) { logged.emplace_back(line); });
    }

    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        console::setSink({});
        std::filesystem::remove_all(folder);
    }

    // The name is appended as it is, so the folder has to bring its own trailing slash.
    std::string write(const std::string& name, const std::string& content) {
        EXPECT_TRUE(FileUtils::writeFile(folder + name, content));
        return folder + name;
    }

    std::string folder;
    std::vector<std::string> logged;
};

using LocalDatabase = LocalFiles;

TEST_F(LocalDatabase, KeepsTypedValuesAndFallsBackToDefaults) {
    {
        // The inner block destroys the first store, so the checks below read what reached the
        // file.
        DBStorage storage("values.db");
        storage.setIntData("it's", 1);
        // A second write to a key replaces the first. The apostrophe would end an SQL literal if
        // the key were pasted into a statement.
        storage.setIntData("it's", 2);
        storage.setFloatData("float", -3.75f);
        storage.setStrData("text", "12a");
        storage.setStrData("", "ignored");
    }
    DBStorage storage("values.db");
    EXPECT_EQ(storage.getIntData("it's", 9), 2);
    // The float is kept as text with six decimals; read as an int, -3.75 is cut to -3.
    EXPECT_EQ(storage.getStrData("float"), "-3.750000");
    EXPECT_EQ(storage.getFloatData("float", 9), -3.75f);
    EXPECT_EQ(storage.getIntData("float", 9), -3);
    // "12a" only starts with a number, so it gives the default 9 and not 12. The empty key was
    // never stored and reads like a missing one.
    for (const char* key : {"text", "missing", ""}) {
        EXPECT_EQ(storage.getIntData(key, 9), 9);
        EXPECT_EQ(storage.getFloatData(key, 9), 9);
    }
    EXPECT_EQ(storage.getData(""), "");
    EXPECT_THAT(logged, ElementsAre());
}

TEST_F(LocalDatabase, AReadDoesNotBlockAnotherConnection) {
    DBStorage reader("values.db");
    reader.setStrData("key", "value");
    EXPECT_EQ(reader.getData("key"), "value");
    SQLiteLocalData other("values.db");
    other.init();
    // A read that left its statement unfinished would still hold a shared lock here, and this
    // delete would fail as busy.
    other.removeItem("key");
    EXPECT_EQ(reader.getData("key"), "");
}

TEST_F(LocalDatabase, OnlyLogsWhenItCannotOpen) {
    // SQLite creates a missing file but not its parent folders, so opening fails. The store can
    // still be called: the write is dropped, the read gives its default, and each logs one line.
    DBStorage storage("no/such/folder.db");
    storage.setIntData("key", 1);
    EXPECT_EQ(storage.getIntData("key", 9), 9);
    EXPECT_THAT(logged,
                ElementsAre("Error in CREATE TABLE", "Error initializing DB",
                            "Error in SQLiteLocalData.setItem()", "Error in SQLiteLocalData.getItem()"));
}

const std::string kGameInfo = R"({"GameTag": {"Name": "Tavo", "ID": "7", "Version": "1.2"},
    "DesignResolution": {"Width": 1365, "Height": 768},
    "Debug": {"DebugMode": true, "DebugInfo": false, "DeviceID": "desk"}})";

using GameInfo = LocalFiles;

TEST_F(GameInfo, IsReadOnce) {
    write("game_info_config.json", kGameInfo);
    const GameCommonConfig* info = GameCommonConfig::GetInstance();
    ASSERT_TRUE(info);
    // Fields are matched by position and number, so adding or moving one means changing this list.
    // The final true has no counterpart in the JSON.
    EXPECT_THAT(*info, testing::FieldsAre("Tavo", "7", "1.2", 1365, 768, true, false, "desk", true));
    write("game_info_config.json", "");
    EXPECT_EQ(GameCommonConfig::GetInstance(), info);
}

struct Flaw {
    std::string sound;
    std::string flawed;
    bool isLogged;
};

class FlawedGameInfo : public LocalFiles, public testing::WithParamInterface<Flaw> {};

TEST_P(FlawedGameInfo, IsWithheld) {
    const auto& [sound, flawed, isLogged] = GetParam();
    // The sound text must occur in kGameInfo, or replace throws; only its first occurrence is
    // changed.
    write("game_info_config.json",
          std::string(kGameInfo).replace(kGameInfo.find(sound), sound.size(), flawed));
    EXPECT_EQ(GameCommonConfig::GetInstance(), nullptr);
    // The flag serves as the count: true expects the line once, false expects an empty log.
    EXPECT_EQ(logged, std::vector<std::string>(isLogged, "get json data err! error code = 1"));
}

// Only the first flaw breaks the JSON syntax and is logged. The others parse but have the wrong
// root, number type or section name, and are refused silently.
INSTANTIATE_TEST_SUITE_P(Flaws, FlawedGameInfo,
                         testing::Values(Flaw{"}}", "}} more", true}, Flaw{kGameInfo, "[]", false},
                                         Flaw{"1365", "1365.0", false},
                                         Flaw{"\"Debug\"", "\"Other\"", false}));

using ParameterFile = LocalFiles;

TEST_F(ParameterFile, GivesEachLinesValueWithEitherLineEnd) {
    for (const std::string end : {"\n", "\r\n"}) {
        std::string text;
        for (const char* line :
             {"Width = 800 // wide", "", "// note", "  alpha, 3 rest", "alone", "path = a/b"}) {
            text += line + end;
        }
        // The value is a line's second token: "  alpha, 3 rest" gives 3, and "a/b" gives a because
        // a slash ends a token. Blank and comment lines are skipped. "alone" has no value and
        // throws, yet it is used up, so the next call goes on with the path line.
        iniFileLoaderBase reader(write("a.ini", text));
        EXPECT_EQ(reader.GetNextParameter(), "800");
        EXPECT_EQ(reader.GetNextParameter(), "3");
        EXPECT_THROW(reader.GetNextParameter(), std::out_of_range);
        EXPECT_EQ(reader.GetNextParameter(), "a");
        EXPECT_THROW(reader.GetNextParameter(), std::out_of_range);
    }
}

TEST_F(ParameterFile, GivesTokensUntilOnlyDelimitersOrNothingIsLeft) {
    iniFileLoaderBase reader(write("a.ini", "one two \n/ note\na,,b\nlast ,\nunreached"));
    for (const char* token : {"one", "two", "a", "b", "last"}) EXPECT_EQ(reader.GetNextToken(), token);
    // What is left after "last" is a lone comma, which throws and is not passed over, so the
    // second call throws too and "unreached" is not given.
    EXPECT_THROW(reader.GetNextToken(), std::out_of_range);
    EXPECT_THROW(reader.GetNextToken(), std::out_of_range);
    EXPECT_THROW(iniFileLoaderBase(folder + "missing.ini").GetNextToken(), std::out_of_range);
}

}  // namespace
