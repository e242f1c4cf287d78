/*
 * Turns the command line into a list of jobs and runs each in a process of its own, because a
 * process can hold only one harness. The options go from main through run to listJobs, which picks
 * the campaign, the tour, the monkey or single levels, in that order. Level, campaign and monkey
 * jobs build a Harness on the save folder they are given once they run in their child process.
 * Results go to standard output and errors to standard error, and a job that returns false or
 * throws turns the exit code into a failure.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <span>

#include "Processes.h"
#include "data/Globals.h"
#include "engine/core/Console.h"
#include "monkey/Monkey.h"
#include "monkey/Screens.h"
#include "player/Campaign.h"
#include "player/Run.h"
#include "tour/Tour.h"

using namespace vorla;

namespace {

// Four seconds of play, or 240 frames.
constexpr int kFramesBetweenPictures = 4 * Harness::kFramesPerSecond;
// Indexed by the number of a Result, so the order has to follow that enum.
constexpr const char* kResultNames[] = {"win", "loss", "stuck"};
// The keys are also the values that --skill accepts, so the lookup in playAndReport finds its
// entry.
const std::map<std::string, Skill> kSkills{
    {"expert", Skill::Expert}, {"casual", Skill::Casual}, {"idle", Skill::Idle}};

// The defaults describe a run without flags: every level once, by the expert. An empty shots or
// tour, or zero monkeyEvents, means that it was not asked for.
struct Options {
    std::vector<std::string> levels{"1-" + std::to_string(kLevelCount)};
    std::string skill = "expert";
    std::uint32_t seed = 1;
    std::uint32_t runs = 1;
    int jobs = 1;
    std::string shots;
    bool campaign = false;
    int until = kLevelCount;
    std::string tour;
    std::string size = "1365x768";
    std::uint64_t monkeyEvents = 0;
    std::vector<std::string> reach;
};

// Keeps the order given and does not merge overlaps: 1-3,2 gives 1, 2, 3, 2. One bad range rejects
// the whole list.
std::vector<int> readLevels(const std::vector<std::string>& ranges) {
    std::vector<int> levels;
    for (const std::string& range : ranges) {
        // Without a dash, both ends are read from the whole text, so 20 becomes the range 20-20;
        // in 5-8 the dash is at 1 and splits it into 5 and 8.
        const std::size_t dash = range.find('-');
        int first = 0;
        int last = 0;
        if (!CLI::detail::lexical_cast(range.substr(0, dash), first) ||
            !CLI::detail::lexical_cast(dash == std::string::npos ? range : range.substr(dash + 1), last) ||
            first < 1 || last < first || last > kLevelCount) {
            throw std::runtime_error(format("--levels: %s is not within 1-%d", range.c_str(), kLevelCount));
        }
        while (first <= last) levels.push_back(first++);
    }
    return levels;
}

/// Plays the level that has just started, and prints its row.
Result playAndReport(const Harness& game, const Options& options, std::uint32_t seed) {
    // The name carries the second of play: frame 480 is a multiple of 240 and gives a file ending
    // in 008s.png, while frame 500 is passed over.
    const auto takePicture = [&](int frame) {
        if (options.shots.empty() || frame % kFramesBetweenPictures != 0) return;
        game.savePicture(format("%s/level%03d-seed%u-%03ds.png", options.shots.c_str(), scene_num, seed,
                                frame / Harness::kFramesPerSecond));
    };
    // The level must already be running, since the shared scene is dereferenced here.
    const Outcome outcome = playLevel(*GameScene::shared(), kSkills.at(options.skill), seed, takePicture);
    std::printf("%d,%u,%s,%s,%d,%d,%.1f\n", scene_num, seed, options.skill.c_str(),
                kResultNames[static_cast<int>(outcome.result)], outcome.stars, outcome.score,
                outcome.seconds);
    // Output kept in a file is buffered in full, so without this a crash in a later level of a
    // campaign would take the finished rows with it.
    std::fflush(stdout);
    return outcome.result;
}

Job levelJob(const Options& options, int level, std::uint32_t seed) {
    // The capture copies the options themselves and not the reference, so the job does not depend
    // on the caller's object.
    return {format("level %d, seed %u", level, seed), [=](const std::string& saveFolder) {
                const Harness game({.saveFolder = saveFolder, .seed = seed, .draws = !options.shots.empty()});
                Harness::goToLevel(level);
                // A lost level is a valid result and counts as success; only a stuck one fails the
                // job.
                return playAndReport(game, options, seed) != Result::Stuck;
            }};
}

Job campaignJob(const Options& options) {
    return {"campaign", [=](const std::string& saveFolder) {
                const Harness game(
                    {.saveFolder = saveFolder, .seed = options.seed, .draws = !options.shots.empty()});
                playCampaign(options.until, [&] {
                    // The callback returns nothing, so a stuck level leaves the campaign by an
                    // exception, which the child process prints and turns into a failure.
                    if (playAndReport(game, options, options.seed) == Result::Stuck)
                        throw std::runtime_error(format("stuck in level %d", scene_num));
                });
                return true;
            }};
}

Job tourJob(const Options& options) {
    return {
        "tour", [=](const std::string& saveFolder) {
            float width = 0, height = 0;
            // The count of numbers read tells whether the form is right: 800x600 gives 2, but 800
            // alone gives 1.
            if (std::sscanf(options.size.c_str(), "%fx%f", &width, &height) != 2 || width < 1 || height < 1)
                throw std::runtime_error("--size: " + options.size + " is not WxH");
            takeTour(options.tour, saveFolder, {width, height});
            return true;
        }};
}

/// Prints how often each screen came into view, and fails if one of those that it must reach did not.
bool reportReach(const MonkeyReport& report, const Options& options, std::uint32_t seed) {
    std::printf("seed %u: %llu events, %llu frames, %d prepared saves\n", seed,
                static_cast<unsigned long long>(report.events),
                static_cast<unsigned long long>(report.frames), report.preparedSaves);
    // The counts in the report go by the index of this list.
    const std::span<const ScreenKind> kinds = screenKinds();
    bool reachedAll = true;
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        std::printf("  %-9s %7d  %s\n", kinds[index].key, report.reached[index], kinds[index].what);
        // Zero matters only for screens named with --reach. The loop goes on after a miss, so that
        // every missing screen is printed.
        if (report.reached[index] == 0 && std::ranges::count(options.reach, kinds[index].key) > 0) {
            std::fprintf(stderr, "seed %u never reached %s\n", seed, kinds[index].what);
            reachedAll = false;
        }
    }
    return reachedAll;
}

Job monkeyJob(const Options& options, std::uint32_t seed) {
    return {format("monkey, seed %u", seed), [=](const std::string& saveFolder) {
                const Harness game({.saveFolder = saveFolder, .seed = seed});
                // One seed feeds both the game's random numbers and the monkey's choices.
                return reportReach(runMonkey(options.monkeyEvents, seed, game.host()), options, seed);
            }};
}

std::vector<Job> listJobs(const Options& options) {
    if (options.campaign) return {campaignJob(options)};
    if (!options.tour.empty()) return {tourJob(options)};
    if (options.monkeyEvents > 0) {
        std::vector<Job> jobs;
        // Each run takes the next seed: --seed 5 with --runs 3 plays 5, 6 and 7.
        for (std::uint32_t run = 0; run < options.runs; ++run)
            jobs.push_back(monkeyJob(options, options.seed + run));
        return jobs;
    }
    std::vector<Job> jobs;
    // The runs of a level stay together, so levels 1-2 with two runs give level 1 twice and then
    // level 2 twice.
    for (const int level : readLevels(options.levels)) {
        for (std::uint32_t run = 0; run < options.runs; ++run)
            jobs.push_back(levelJob(options, level, options.seed + run));
    }
    return jobs;
}

bool run(const Options& options) {
    // Listed first, so that a wrong --levels throws before a folder is made or the header is
    // printed.
    const std::vector<Job> jobs = listJobs(options);
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
    // Set before any process is forked, so each job inherits it. Errors go to standard error and
    // stay out of the CSV rows.
    console::setSink([](console::Level level, std::string_view line) {
        if (level == console::Level::Error) std::cerr << line << '\n';
    });
    // Only level and campaign jobs print rows that fit this header. runInProcesses flushes it
    // before the first fork, or each child would carry a copy in its buffer.
    if (options.tour.empty() && options.monkeyEvents == 0)
        std::cout << "level,seed,skill,result,stars,score,seconds\n";
    return runInProcesses(jobs, options.jobs);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App flags(
        "Plays Tavo without a display and prints a CSV row for each run. Each level is started by the "
        "harness once the map has shown, and played by a player who reads the board and shoots through "
        "touches; --campaign reaches every level through touches from the title on");
    flags.add_option("--levels", options.levels, "Levels and ranges, such as 1-8,20")->delimiter(',');
    flags.add_option("--skill", options.skill, "Who plays")->check(CLI::IsMember(kSkills));
    flags.add_option("--seed", options.seed, "The seed of a level's first run; further runs count up");
    flags.add_option("--runs", options.runs, "Runs of each level")->check(CLI::PositiveNumber);
    flags.add_option("--jobs", options.jobs, "Runs at a time")->check(CLI::PositiveNumber);
    flags.add_option("--shots", options.shots, "Save a picture every few seconds of play")->type_name("DIR");
    // CLI11 looks up the names in excludes at once, so --levels and --runs have to be added before
    // this. The pointer is kept for the options below that depend on the campaign or rule it out.
    CLI::Option* campaign =
        flags.add_flag("--campaign", options.campaign, "Play from the title on, with an empty save")
            ->excludes("--levels", "--runs");
    flags.add_option("--until", options.until, "The campaign's last level")
        ->check(CLI::Range(1, kLevelCount))
        ->needs(campaign);
    CLI::Option* tour =
        flags.add_option("--tour", options.tour, "Save a picture of every screen, panel and kind of level")
            ->type_name("DIR")
            ->excludes(campaign, "--levels", "--runs", "--shots");
    flags.add_option("--size", options.size, "The tour's window size")->type_name("WxH")->needs(tour);
    flags
        .add_option("--monkey", options.monkeyEvents,
                    "Send this many random touches, keys and switches instead; some stretches first "
                    "write prepared progress into the game's records, and some win with the expert's aim")
        ->excludes("--levels", campaign, tour);
    // Taken from the same list that reportReach compares with, so a key that passes the check here
    // can be matched there.
    std::vector<std::string> screenKeys;
    for (const ScreenKind& kind : screenKinds()) screenKeys.emplace_back(kind.key);
    flags.add_option("--reach", options.reach, "Screens that the random input must reach, such as win,loss")
        ->delimiter(',')
        ->check(CLI::IsMember(screenKeys))
        ->needs("--monkey");
    // Returns from main after --help or a wrong flag, with the exit code that CLI11 chooses.
    CLI11_PARSE(flags, argc, argv);
    // Catches what goes wrong in the runner itself, such as a bad level range; a job's own
    // exceptions are caught in its process.
    try {
        return run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "tavo-autoplay: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
