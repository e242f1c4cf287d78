/*
 * Tests the automatic player at three levels. Some tests play a level inside this process and
 * spoil its state to see that the checks notice. Others hand small jobs to runInProcesses and look
 * at its result, the order of the output and the folders left behind. The last ones start the
 * finished program through a shell and read its rows, exit status and pictures.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "Processes.h"
#include "engine/core/Console.h"
#include "game/FixtureTest.h"
#include "game/GameScene.h"
#include "player/Run.h"

using namespace vorla;
using testing::HasSubstr;

namespace {

using AutoplayTest = FixtureTest;

struct Finished {
    std::string output;
    // Stays -1 if the program could not be started; otherwise it is the wait status from pclose,
    // which is 0 only for a successful exit.
    int status = -1;
};

Finished runAutoplay(const std::string& arguments) {
    Finished finished;
    FILE* pipe = popen((TAVO_AUTOPLAY " " + arguments + " 2>/dev/null").c_str(), "r");
    if (!pipe) return finished;
    char buffer[4096];
    // Reads to the end of the output before closing, as closing early could stop the program in
    // the middle of a write.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        finished.output.append(buffer, read);
    finished.status = pclose(pipe);
    return finished;
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The complaint needs to be only a part of the exception's text.
struct Spoiler {
    const char* name;
    const char* complaint;
    std::function<void(BallSprite&)> spoil;
};

const Spoiler kSpoilers[] = {
    {"Removed", "is both removed and in a chain", [](BallSprite& ball) { ball.m_Removed = true; }},
    {"Misnumbered", "has another index than its place",
     [](BallSprite& ball) { ball.setIndexPosInLine(ball.getIndexPosInLine() + 1); }},
    {"Astray", "is off its path",
     [](BallSprite& ball) {
         ball.setPosition(ball.getPosition() + Vec2{0, 100});
     }},
    // A moving ball would be put back on its path, at the end.
    {"Nowhere", "is off its path",
     [](BallSprite& ball) {
         GameScene::shared()->setNewPlayerGuide(true);
         // Comparisons with NaN are false, so a check that only asks whether the distance exceeds
         // a limit would miss this ball.
         ball.setPositionX(std::nanf(""));
     }},
    {"Unpackaged", "missing frame absent.png",
     [](BallSprite&) { console::reportMissing("frame", "absent.png"); }},
};

class SpoiltPlayTest : public FixtureTest, public testing::WithParamInterface<Spoiler> {};

TEST_P(SpoiltPlayTest, EndsWithTheComplaint) {
    startLevel(recordOf({"onepath"}));
    const GameScene& scene = *GameScene::shared();
    const auto spoilInTenSeconds = [&](int frame) {
        // Equality makes the damage happen on one frame only, well after the start of the level.
        if (frame == 10 * Harness::kFramesPerSecond) GetParam().spoil(*scene.m_LineBalls[0].back());
    };
    EXPECT_THAT([&] { playLevel(scene, Skill::Idle, 1, spoilInTenSeconds); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(GetParam().complaint)));
}

INSTANTIATE_TEST_SUITE_P(Spoilers, SpoiltPlayTest, testing::ValuesIn(kSpoilers),
                         [](const testing::TestParamInfo<Spoiler>& info) { return info.param.name; });

TEST_F(AutoplayTest, ALevelWithoutAResultAfterFifteenMinutesOfPlayIsStuck) {
    startLevel(recordOf({"onepath"}));
    const Outcome outcome =
        playLevel(*GameScene::shared(), Skill::Expert, 1, [](int) { gameState = GameState::Paused; });
    EXPECT_EQ(outcome.result, Result::Stuck);
}

TEST(AutoplayJobsTest, AJobThatFailsThrowsOrCrashesFailsTheRun) {
    struct Case {
        bool succeeds;
        std::function<bool(const std::string&)> work;
    };
    const Case cases[] = {
        {true, [](const std::string&) { return true; }},
        {false, [](const std::string&) { return false; }},
        {false, [](const std::string&) -> bool { throw std::runtime_error("broken"); }},
        {false,
         [](const std::string&) -> bool {
             // SIGKILL cannot be caught, so the runner has to learn of this failure from the way
             // the process ended.
             std::raise(SIGKILL);
             return true;
         }},
    };
    for (const auto& [succeeds, work] : cases) {
        // Each case runs beside a job that succeeds, so one bad job must be enough to fail the
        // run.
        EXPECT_EQ(runInProcesses({{"ok", [](const std::string&) { return true; }}, {"tried", work}}, 2),
                  succeeds);
    }
}

/// Prints the job's folder, whether it is empty, and then its row.
Job folderJob(int row, int delay, bool crashes = false) {
    return Job{std::to_string(row), [=](const std::string& folder) {
                   std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                   std::printf("%s %d %d\n", folder.c_str(), std::filesystem::is_empty(folder), row);
                   // Without the flush, the kill below would discard the row still waiting in the
                   // stdio buffer.
                   std::fflush(stdout);
                   if (crashes) std::raise(SIGKILL);
                   return true;
               }};
}

struct Row {
    std::string folder;
    int empty = 0;
    int row = 0;
};

std::vector<Row> readRows(const std::string& output) {
    std::istringstream lines(output);
    std::vector<Row> rows;
    // Fields are split at white space, so the folder's path must not contain any; reading stops at
    // the first incomplete row.
    for (Row row; lines >> row.folder >> row.empty >> row.row;) rows.push_back(row);
    return rows;
}

TEST(AutoplayJobsTest, RowsComeInTheOrderOfTheJobsInAnEmptyFolderEachThatIsRemovedAfterwards) {
    testing::internal::CaptureStdout();
    // With these delays the jobs should end in the order 2, 3, 1, so rows in the order 1, 2, 3
    // show that output follows the job list. The killed job must still deliver its row and lose
    // its folder.
    const bool succeeded = runInProcesses({folderJob(1, 300), folderJob(2, 0, true), folderJob(3, 100)}, 3);
    const std::vector<Row> rows = readRows(testing::internal::GetCapturedStdout());
    EXPECT_FALSE(succeeded);
    ASSERT_EQ(rows.size(), 3u);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(rows[index].row, index + 1);
        EXPECT_EQ(rows[index].empty, 1);
        EXPECT_FALSE(std::filesystem::exists(rows[index].folder)) << rows[index].folder;
    }
}

TEST(AutoplayJobsTest, AStoppedRunEndsItsJobsAndRemovesTheirFolders) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t runner = fork();
    ASSERT_GE(runner, 0);
    if (runner == 0) {
        // The jobs tell their folders through the pipe, then wait for the stop.
        dup2(pipeEnds[1], STDERR_FILENO);
        const auto waiting = [](const std::string& folder) {
            std::fprintf(stderr, "%s\n", folder.c_str());
            std::fflush(stderr);
            // Far longer than the test needs, so the jobs are still running when the signal comes.
            std::this_thread::sleep_for(std::chrono::minutes(1));
            return true;
        };
        runInProcesses({{"a", waiting}, {"b", waiting}}, 2);
        // Leaves without running the test program's exit handlers in the forked copy. Getting here
        // would also show up as a normal exit in the parent's check.
        _exit(EXIT_SUCCESS);
    }
    // With its own write end open, the parent would never see the end of the pipe and would hang
    // if the jobs died early.
    close(pipeEnds[1]);
    FILE* told = fdopen(pipeEnds[0], "r");
    std::vector<std::string> folders;
    char line[4096];
    // Waiting for both folders makes sure that both jobs have started before the stop; either may
    // report first.
    while (folders.size() < 2 && std::fgets(line, sizeof line, told))
        folders.emplace_back(line, std::strcspn(line, "\n"));
    ASSERT_EQ(folders.size(), 2u);
    kill(runner, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(runner, &status, 0), runner);
    std::fclose(told);
    // The runner has to clean up and still die of the signal, so that its caller can tell a
    // stopped run from a finished one.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    for (const std::string& folder : folders) EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
}

TEST(AutoplayRunTest, TheSameArgumentsGiveTheSameRows) {
    // Two levels with two runs each give four rows, with seeds 5 and 6. Three jobs at a time let
    // the comparison below also catch rows that come in order of completion.
    const std::string arguments = "--levels 2,11 --skill casual --seed 5 --runs 2 --jobs 3";
    const Finished first = runAutoplay(arguments);
    ASSERT_EQ(first.status, 0);
    const std::regex row(R"((2|11),(5|6),casual,(win|loss),[0-3],\d+,\d+\.\d\n)");
    std::istringstream lines(first.output);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "level,seed,skill,result,stars,score,seconds");
    int rows = 0;
    // The line end that getline removed is put back because the pattern includes it.
    for (; std::getline(lines, line); ++rows) EXPECT_TRUE(std::regex_match(line + "\n", row)) << line;
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(runAutoplay(arguments).output, first.output);
}

TEST(AutoplayRunTest, WrongArgumentsFailTheRun) {
    for (const char* arguments : {"--levels 0-3", "--levels 185", "--skill lucky", "--runs 0"})
        EXPECT_NE(runAutoplay(arguments).status, 0) << arguments;
}

TEST(AutoplayRunTest, PicturesAreSavedEveryFewSecondsOfPlay) {
    // The process id keeps test programs that run at the same time out of each other's pictures.
    const std::string folder = testing::TempDir() + "tavo-shots-" + std::to_string(getpid());
    const Finished finished = runAutoplay("--levels 2 --skill expert --shots " + folder);
    ASSERT_EQ(finished.status, 0);
    // The text after the last comma is the seconds field of the final row.
    const float seconds = std::stof(finished.output.substr(finished.output.rfind(',') + 1));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        // A PNG file starts with one non-text byte and then these three letters. The zeroed buffer
        // makes a file that is too short fail the comparison.
        char signature[4] = {};
        file.read(signature, 4);
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << entry.path();
        names.push_back(entry.path().filename());
    }
    std::filesystem::remove_all(folder);
    // A folder is listed in no particular order; the zero-padded seconds make the order of names
    // the order of time.
    std::ranges::sort(names);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.front(), "level002-seed1-000s.png");
    EXPECT_EQ(names[1], "level002-seed1-004s.png");
    // One picture falls every four seconds, the first at 0: 60 seconds give about 16, against 60 /
    // 4 = 15, which is within the tolerance.
    EXPECT_NEAR(static_cast<float>(names.size()), seconds / 4, 2);
}

}  // namespace
