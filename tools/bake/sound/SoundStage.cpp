/*
 * Bakes sound recipes into MP3 files by carrying out the lines of each, in order, on a Track of
 * its own. The recipes run in parallel and share the cache and the package. A recipe's text and
 * the scores it names go into a cache key, and the work handed over with that key runs the steps
 * and writes the MP3.
 */
#include "tools/bake/sound/SoundStage.h"

#include "BakeFingerprints.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/sound/Track.h"

namespace bake {
namespace {

fs::path scoreOf(const SourceLine& line) {
    line.expectValues(1);
    const fs::path score = line.file.parent_path() / line.word(1);
    if (!fs::is_regular_file(score)) line.fail("there is no " + line.word(1));
    return score;
}

double numberWithin(const SourceLine& line, int least, int most) {
    line.expectValues(1);
    if (line.number(1) < least || line.number(1) > most) {
        line.fail("'" + line.keyword() + "' lies between " + std::to_string(least) + " and " +
                  std::to_string(most));
    }
    return line.number(1);
}

void follow(const SourceLine& step, Track& track) {
    if (step.keyword() == "synth") {
        track.addSynth(step);
    } else if (step.keyword() == "score") {
        track.addScore(scoreOf(step), step);
    } else if (step.keyword() == "filter") {
        track.filter(step);
    } else if (step.keyword() == "loop") {
        // The lower bound matters beyond taste: foldIntoLoop takes remainders by the loop's
        // length, which must not be zero.
        track.foldIntoLoop(numberWithin(step, 1, 600));
    } else if (step.keyword() == "peak") {
        track.normalise(numberWithin(step, -60, 0), step);
    } else {
        step.fail("unknown step '" + step.keyword() + "'");
    }
}

fs::path bakeSound(const fs::path& recipe, const Cache& cache) {
    const std::vector<SourceLine> steps = readSourceLines(recipe);
    if (steps.empty() || steps.back().keyword() != "peak")
        throw SourceError(recipe, 0, "must end with 'peak'");

    // The file name is part of the key because the MP3 is named after it, so two recipes with the
    // same text still need separate entries.
    Cache::Key key = {kSoundFingerprint, TAVO_SOUND_FONT, recipe.filename(), readFile(recipe)};
    for (const SourceLine& step : steps) {
        // The recipe holds only a score's name, so the score's content must be added for an edit
        // to it to change the key.
        if (step.keyword() == "score") key.push_back(readFile(scoreOf(step)));
    }
    return cache.entry(key, [&](const fs::path& folder) {
        // The track removes its scratch folder when it is destroyed at the end of this function,
        // which leaves the wav folder as the result.
        Track track(folder / "scratch");
        for (const SourceLine& step : steps) follow(step, track);
        track.writeMp3(folder / "wav" / recipe.filename().replace_extension(".mp3"), steps.back());
    });
}

}  // namespace

void bakeSounds(const fs::path& folder, const Cache& cache, Package& package) {
    const std::vector<fs::path> recipes = filesBelow(folder, ".sound");
    runInParallel("Making the sounds", recipes.size(),
                  [&](size_t index) { package.addFolder(bakeSound(recipes[index], cache)); });
}

}  // namespace bake
