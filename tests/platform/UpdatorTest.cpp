/*
 * Runs Updator from a packaged project manifest against a loopback server, and judges it by its
 * console lines, its success callback and the files in the assets folder. SetUp lays out version 1
 * locally and version 2 on the server; start() creates the updater and sets it going, and the
 * tests step frames until an expected line is logged, holding on to the updater meanwhile.
 * UpdatorTroubleTest spoils one thing before start() and waits for the title of the matching box.
 */
#include <gmock/gmock.h>
#include <minizip/zip.h>

#include <filesystem>

#include "NetworkTest.h"
#include "platform/Updator.h"

using namespace vorla;
using Common::Updator;
using testing::Contains;
using testing::StartsWith;

/// A packaged project manifest at version 1, and a server at version 2 that changes one file, adds one
/// in a new folder, drops one, and adds a zip.
class UpdatorTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        pack("project.manifest", R"({"version": "1", "manifestUrl": ")" + m_Server.url("/project.manifest") +
                                     R"(", "versionUrl": ")" + m_Server.url("/version.manifest") +
                                     R"(", "assets": {"a.txt": {"md5": "1"}, "gone.txt": {"md5": "1"}}})");
        write("assets/a.txt", "old");
        write("assets/gone.txt", "gone");
        // The version manifest carries the number alone, while the list of assets stands in the
        // project manifest, which offer() serves.
        m_Server.serve("/version.manifest", R"({"version": "2"})");
        offer(R"("b/c.txt": {"md5": "1"})");
        m_Server.serve("/files/a.txt", "new");
        m_Server.serve("/files/b/c.txt", "c");
        m_Server.serve("/files/pack.zip", zipped());
    }

    // The extra asset is a raw JSON member placed after a comma at the end of the list, so it must
    // not be empty.
    void offer(const std::string& extraAsset) {
        m_Server.serve("/project.manifest",
                       R"({"version": "2", "packageUrl": ")" + m_Server.url("/files") +
                           R"(", "assets": {"a.txt": {"md5": "2"}, "pack.zip": {"md5": "1", )"
                           R"("compressed": true}, )" +
                           extraAsset + "}}");
    }

    std::string zipped() {
        // The scratch file lies beside the assets folder and not in it, so it cannot be mistaken
        // for the pack.zip that the updater downloads.
        const std::string path = m_Folder + "scratch.zip";
        zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        zipOpenNewFileInZip(zip, "inner.txt", nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zip, "inner", 5);
        zipCloseFileInZip(zip);
        zipClose(zip, nullptr);
        return FileUtils::readFile(path).value_or("");
    }

    std::unique_ptr<Updator> start() {
        auto updator = std::make_unique<Updator>("project.manifest", m_Folder + "assets");
        EXPECT_TRUE(updator->init());
        // The callback is set before update(), so that a success cannot come too early to be
        // counted.
        updator->setSucessCallback([this] { ++m_Successes; });
        updator->update();
        return updator;
    }

    std::string read(const std::string& name) const {
        return FileUtils::readFile(m_Folder + "assets/" + name).value_or("<none>");
    }

    int m_Successes = 0;
};

TEST_F(UpdatorTest, AnUpdateIsAnnouncedToTheTeamAndTheNextFindsNothingToDo) {
    const auto updator = start();
    ASSERT_TRUE(stepUntil([&] { return logged("Update finished. 2"); }));
    EXPECT_EQ(m_Successes, 1);
    EXPECT_THAT(log(), Contains("数据更新成功: 新数据已更新至2版本"));
    EXPECT_THAT(log(), Contains(StartsWith("100.00 Percent")));
    EXPECT_EQ(read("a.txt"), "new");
    EXPECT_EQ(read("b/c.txt"), "c");
    EXPECT_EQ(read("inner.txt"), "inner");
    EXPECT_EQ(read("gone.txt"), "<none>");
    EXPECT_EQ(read("pack.zip"), "<none>");

    // This second updater has the same packaged manifest at version 1 but shares the assets
    // folder. It can find itself at version 2 only through what the first one saved there.
    const auto next = start();
    EXPECT_TRUE(stepUntil([&] { return logged("Already uptodate. 2"); }));
}

TEST_F(UpdatorTest, AFailedUpdateIsRetriedFourTimes) {
    // The server does not hold this file, so every attempt fails: the first one and four retries
    // make the five lines of each kind counted below.
    offer(R"("missing.txt": {"md5": "1"})");
    const auto updator = start();
    ASSERT_TRUE(stepUntil([&] { return logged("Reach maximum fail count, exit update process"); }));
    // This is a copy taken under the lock, so both counts look at the same lines even if more are
    // logged meanwhile.
    const auto lines = log();
    EXPECT_EQ(std::ranges::count_if(
                  lines, [](const std::string& line) { return line.starts_with("Update failed."); }),
              5);
    EXPECT_EQ(std::ranges::count_if(
                  lines, [](const std::string& line) { return line.starts_with("Asset missing.txt : "); }),
              5);
    EXPECT_EQ(m_Successes, 0);
    EXPECT_EQ(read("project.manifest"), "<none>") << "the local manifest stays the packaged one";
}

class UpdatorTroubleTest;

struct Trouble {
    const char* story;
    std::function<void(UpdatorTroubleTest&)> cause;
    const char* box;  ///< Its title.
};

class UpdatorTroubleTest : public UpdatorTest, public testing::WithParamInterface<Trouble> {
public:
    using UpdatorTest::m_Folder;
    using UpdatorTest::m_Server;
    using UpdatorTest::pack;
};

INSTANTIATE_TEST_SUITE_P(
    , UpdatorTroubleTest,
    testing::Values(
        Trouble{"NoLocalManifest",
                [](auto& test) { std::filesystem::remove(test.m_Folder + "package/project.manifest"); },
                "本地配置读取失败: "},
        Trouble{"UnreadableVersion", [](auto& test) { test.m_Server.serve("/version.manifest", ""); },
                "解析文本失败: "},
        Trouble{"Unreachable",
                [](auto& test) {
                    // This manifest gives no versionUrl, so the address that refuses connections
                    // is the only one it offers.
                    test.pack("project.manifest",
                              R"({"version": "1", "manifestUrl": ")" + LoopbackServer::refusingUrl() + "\"}");
                },
                "连接服务器失败: "}),
    [](const auto& info) { return info.param.story; });

TEST_P(UpdatorTroubleTest, TheTeamIsToldWhatStoppedTheUpdate) {
    // The trouble has to be in place before start(), which reads the packaged manifest and begins
    // the update at once.
    GetParam().cause(*this);
    // start() expects init() to succeed in each case, even with the packaged manifest removed, so
    // the box is what tells of the trouble.
    const auto updator = start();
    EXPECT_TRUE(stepUntil([&] { return logged(GetParam().box); }));
    EXPECT_EQ(m_Successes, 0);
}
