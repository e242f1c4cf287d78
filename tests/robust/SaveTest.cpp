// Progress survives a process killed while it saves, a full disk and a save folder that turns read-only.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "common/DataPool.h"
#include "common/GameDataEncrytion.h"
#include "data/Data_PlayerInfo.h"
#include "data/Data_Stage.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "support/EngineTest.h"

using namespace vorla;
using Common::DataPool;

namespace {

namespace fs = std::filesystem;

/// Reads the records from the save folder, as a launch does.
void launchRecords() {
    *UserDefault::getInstance() = UserDefault(UserDefault::getInstance()->getFilePath());
    DataPool* pool = DataPool::GetInstance();
    pool->ReleaseData();
    pool->AddData(new Data_Stage);
    pool->AddData(new Data_PlayerInfo);
    pool->Load();
}

Data_Stage& stages() {
    return *DataPool::get<Data_Stage>();
}

/// Result number `n` wins stage n % kLevelCount with the score n, and makes n the high score, all in one
/// batch as the end of a level does.
void recordResult(int n) {
    const Common::GameDataEncrytion::Batch together;
    stages().SetStageInfo({.open = 1, .played = 1, .stars = n % 4, .stageID = n % kLevelCount, .best = n});
    Data_PlayerInfo& player = *DataPool::get<Data_PlayerInfo>();
    player.m_HighScore = n;
    player.SaveHighScore();
}

/// What the records lack of results 0 to `last`, or empty. A result may be followed by a later one.
std::string missingResults(int last) {
    std::string missing;
    for (int n = std::max(0, last - kLevelCount + 1); n <= last; ++n) {
        const StageInfo stage = stages().GetStageInfo(n % kLevelCount);
        if (!stage.loaded || stage.played.GetValue() != 1 || stage.best.GetValue() < n)
            missing += format(" %d (stage %d has %d)", n, n % kLevelCount, stage.best.GetValue());
    }
    if (last >= 0 && DataPool::get<Data_PlayerInfo>()->m_HighScore.GetValue() < last)
        missing += " high score";
    return missing;
}

/// Writes a line to the pipe, whole.
void tell(int pipe, const std::string& line) {
    const std::string text = line + "\n";
    if (::write(pipe, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
}

/// In a child: launches, checks that results 0 to `last` are all there, says so, then records result
/// after result and tells of each one once it is saved, until it is killed.
[[noreturn]] void saveUntilKilled(int pipe, int last) {
    launchRecords();
    const std::string missing = missingResults(last);
    tell(pipe, missing.empty() ? "intact" : "missing" + missing);
    for (int n = last + 1;; ++n) {
        recordResult(n);
        tell(pipe, std::to_string(n));
    }
}

class Saves : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        console::setSink([this](console::Level level, std::string_view line) {
            if (level == console::Level::Error) m_Errors.append(line) += '\n';
        });
    }

    void TearDown() override {
        console::setSink({});
        EngineTest::TearDown();
    }

    std::string m_Errors;
};

/// The lines that a child writes to a pipe.
class ChildLines {
public:
    explicit ChildLines(int pipe) : m_Pipe(pipe) {}

    /// The next line, or empty at the deadline or the end.
    std::string next(int milliseconds) {
        for (;;) {
            if (const auto end = m_Buffer.find('\n'); end != std::string::npos) {
                std::string line = m_Buffer.substr(0, end);
                m_Buffer.erase(0, end + 1);
                return line;
            }
            pollfd wait{m_Pipe, POLLIN, 0};
            if (::poll(&wait, 1, milliseconds) <= 0) return {};
            char chunk[4096];
            const ssize_t count = ::read(m_Pipe, chunk, sizeof chunk);
            if (count <= 0) return {};
            m_Buffer.append(chunk, static_cast<std::size_t>(count));
        }
    }

private:
    int m_Pipe;
    std::string m_Buffer;
};

TEST_F(Saves, KeepEveryCompletedResultThroughFiveHundredKills) {
    constexpr int kKills = 500;
    std::mt19937 random(11);
    int lastSaved = -1;

    for (int kill = 0; kill < kKills; ++kill) {
        int pipes[2];
        ASSERT_EQ(::pipe(pipes), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipes[0]);
            saveUntilKilled(pipes[1], lastSaved);
        }
        ::close(pipes[1]);
        ChildLines lines(pipes[0]);

        ASSERT_EQ(lines.next(60'000), "intact")
            << "after kill " << kill << ", with " << lastSaved << " saved";
        // The child saves as fast as it can; after its first result it is killed at a random moment.
        const std::string first = lines.next(60'000);
        ASSERT_FALSE(first.empty()) << "the child saved nothing";
        int saved = std::stoi(first);
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::microseconds(std::uniform_int_distribution(0, 20'000)(random));
        for (std::string line; std::chrono::steady_clock::now() < deadline;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if ((line = lines.next(static_cast<int>(left.count()))).empty()) break;
            saved = std::stoi(line);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;
        // Results whose report was still in the pipe were complete too.
        for (std::string line; !(line = lines.next(0)).empty();) saved = std::stoi(line);
        ::close(pipes[0]);
        lastSaved = saved;
    }
    EXPECT_FALSE(fs::exists(UserDefault::getInstance()->getFilePath() + ".damaged"));
}

/// A small file system of its own for the save folder, or a reason why there is none.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& folder) : m_Folder(folder + "disk") {
        fs::create_directories(m_Folder);
        if (::mount("tavo", m_Folder.c_str(), "tmpfs", 0, "size=256k") != 0)
            m_Refusal = format("cannot mount a small file system here (%s)", std::strerror(errno));
    }
    ~SmallDisk() {
        if (m_Refusal.empty()) ::umount2(m_Folder.c_str(), MNT_DETACH);
    }

    const std::string& refusal() const { return m_Refusal; }
    std::string folder() const { return m_Folder + "/"; }

    /// Takes up all the space that is left.
    void fill() const {
        const int file = ::open((m_Folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'x');
        while (::write(file, block.data(), block.size()) > 0) {
        }
        ::close(file);
    }
    void empty() const { fs::remove(m_Folder + "/filler"); }

    bool makeReadOnly(bool readOnly) const {
        return ::mount(nullptr, m_Folder.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0),
                       "size=256k") == 0;
    }

private:
    std::string m_Folder;
    std::string m_Refusal;
};

/// What the store's file on the disk holds for a stage, read by a launch of its own.
int bestOnDisk(int stage) {
    launchRecords();
    return stages().GetStageInfo(stage).best.GetValue();
}

class SavesOnASmallDisk : public Saves {
protected:
    // Results on the first stages: a stage that cannot be read resets all later ones.
    static constexpr int kSaved = kLevelCount;
    static constexpr int kUnsaved = 2 * kLevelCount;

    void SetUp() override {
        Saves::SetUp();
        m_Disk.emplace(m_Folder);
        if (!m_Disk->refusal().empty()) GTEST_SKIP() << m_Disk->refusal();
        FileUtils::getInstance()->setWritablePath(m_Disk->folder());
        launchRecords();
        recordResult(kSaved);
        ASSERT_EQ(bestOnDisk(0), kSaved);
        ASSERT_EQ(m_Errors, "");
    }

    void TearDown() override {
        m_Disk.reset();
        Saves::TearDown();
    }

    std::string storeFile() const { return m_Disk->folder() + "UserDefault.json"; }

    /// A failed save, after which the old save is as it was and the new result is still in play.
    void expectFailedSave() {
        const std::optional<std::string> before = FileUtils::readFile(storeFile());
        recordResult(kUnsaved);
        EXPECT_THAT(m_Errors, testing::HasSubstr("cannot save to " + storeFile()));
        EXPECT_EQ(stages().GetStageInfo(0).best.GetValue(), kUnsaved);
        EXPECT_EQ(FileUtils::readFile(storeFile()), before);
        EXPECT_FALSE(fs::exists(storeFile() + ".damaged"));
    }

    /// Once the disk takes writes again, the next save also writes what the failed one could not.
    void expectLaterSaveToCatchUp() {
        recordResult(kSaved + 1);
        EXPECT_EQ(bestOnDisk(0), kUnsaved);
        EXPECT_EQ(bestOnDisk(1), kSaved + 1);
    }

    std::optional<SmallDisk> m_Disk;
};

TEST_F(SavesOnASmallDisk, KeepTheOldSaveWhenTheDiskIsFull) {
    m_Disk->fill();
    expectFailedSave();
    m_Disk->empty();
    expectLaterSaveToCatchUp();
}

TEST_F(SavesOnASmallDisk, KeepTheOldSaveWhenTheFolderTurnsReadOnly) {
    ASSERT_TRUE(m_Disk->makeReadOnly(true));
    expectFailedSave();
    ASSERT_TRUE(m_Disk->makeReadOnly(false));
    expectLaterSaveToCatchUp();
}

}  // namespace
