/*
 * Shared ground for the tests that touch storage: a zip writer, a builder for encrypted databases
 * and a fixture with its own package folder and a record of console output. Database bytes from
 * makeDatabase can be packed with writeZip and placed below m_Package or m_Folder before the code
 * under test loads them.
 */
#pragma once

#include <gmock/gmock.h>
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "BuildSettings.h"
#include "common/SQLiteHandler.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "support/EngineTest.h"

/// Writes a zip archive. Entries are names and contents.
inline void writeZip(const std::string& path,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        // ASSERT_EQ needs a function returning void, and a failure leaves writeZip but not the
        // calling test.
        ASSERT_EQ(zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        zipWriteInFileInZip(zip, content.data(), content.size());
        zipCloseFileInZip(zip);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

/// The bytes of an encrypted database that the statements make, built in the writable directory `folder`.
inline std::string makeDatabase(const std::string& folder, const std::string& statements,
                                const char* password = BuildSettings::kDatabasePassword) {
    Common::SQLiteHandler* sql = Common::SQLiteHandler::getInstance();
    // openDB refuses a missing file, so an empty one is put there first.
    vorla::FileUtils::writeFile(folder + "fixture", "");
    EXPECT_TRUE(sql->openDB("fixture", password) && sql->execSQL(statements)) << statements;
    sql->closeDB();
    return vorla::FileUtils::readFile(folder + "fixture").value_or("");
}

/// Keeps the console's lines, and has a package apart from the writable directory.
class StorageTest : public EngineTest {
protected:
    using Files = vorla::FileUtils;

    void SetUp() override {
        EngineTest::SetUp();
        m_Package = m_Folder + "package/";
        Files::createDirectory(m_Package + "data");
        Files::getInstance()->setPackageRoot(m_Package);
        // The sink refers to this fixture, so TearDown must remove it before m_Console is
        // destroyed.
        vorla::console::setSink([this](auto, std::string_view line) { m_Console.append(line) += '\n'; });
    }

    void TearDown() override {
        vorla::console::setSink({});
        EngineTest::TearDown();
    }

    std::string m_Package;
    std::string m_Console;
};
