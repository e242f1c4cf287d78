/*
 * Compiles particle sources, one key to a line, into property lists. `compile` sends each line to
 * `wordOf` or `numbersOf`, which check it and blame that line for a fault, and then looks for the
 * keys that must be there. Textures are looked up in the package, so the pictures have to be added
 * first.
 */
#include "tools/bake/ParticleStage.h"

#include <algorithm>
#include <set>

#include "tools/bake/Plist.h"
#include "tools/bake/SourceLines.h"

namespace bake {
namespace {

const fs::path kEffectFolder = "effect";

struct NumericKey {
    std::string_view name;
    size_t least;
    size_t most;  ///< Values that are left out are written as 0.
};

// Equal bounds demand an exact number of values: `gravity` needs two, while `life` takes one or
// two.
constexpr NumericKey kNumericKeys[] = {
    {"count", 1, 1},      {"duration", 1, 1}, {"rate", 1, 1},        {"burst", 1, 1},
    {"warmUp", 1, 1},     {"life", 1, 2},     {"area", 2, 2},        {"offset", 2, 2},
    {"ring", 1, 2},       {"angle", 1, 2},    {"speed", 1, 2},       {"gravity", 2, 2},
    {"drag", 1, 1},       {"radial", 1, 2},   {"tangential", 1, 2},  {"startSize", 1, 2},
    {"endSize", 1, 2},    {"rotation", 1, 2}, {"spin", 1, 2},        {"alignToMotion", 1, 1},
    {"startColor", 4, 4}, {"endColor", 4, 4}, {"colorSpread", 4, 4}, {"fadeIn", 1, 1},
};

std::vector<double> numbersOf(const SourceLine& line) {
    const auto* key = std::ranges::find(kNumericKeys, line.keyword(), &NumericKey::name);
    if (key == std::end(kNumericKeys)) line.fail("unknown key '" + line.keyword() + "'");
    line.expectValues(key->least, key->most);

    // Sized by the maximum, so the array's length depends on the key alone: `life 2` becomes {2,
    // 0}.
    std::vector<double> numbers(key->most);
    for (size_t index = 1; index < line.words.size(); ++index) numbers[index - 1] = line.number(index);
    // Only the first value is tested; a second one for `life` may be 0, as it is when left out.
    if ((key->name == "count" || key->name == "life") && numbers[0] <= 0) {
        line.fail("'" + line.keyword() + "' must be above 0");
    }
    return numbers;
}

std::string wordOf(const SourceLine& line, const Package& package) {
    // Exactly one value must follow, which also makes word 1 exist.
    line.expectValues(1);
    const std::string& word = line.word(1);
    if (line.keyword() == "blend" && word != "additive" && word != "normal") {
        line.fail("'blend' is 'additive' or 'normal'");
    }
    if (line.keyword() == "texture" && !package.contains(kEffectFolder / word)) {
        line.fail("no art script draws " + (kEffectFolder / word).string());
    }
    return word;
}

std::string compile(const fs::path& file, const Package& package) {
    Plist plist;
    std::set<std::string> given;
    for (const SourceLine& line : readSourceLines(file)) {
        const std::string& key = line.keyword();
        // Without this a repeated key would put two entries of the same name into the dictionary.
        if (!given.insert(key).second) line.fail("'" + key + "' is given twice");
        if (key == "texture" || key == "blend") {
            plist.root().addText(key, wordOf(line, package));
        } else {
            plist.root().addNumbers(key, numbersOf(line));
        }
    }
    for (const std::string required : {"texture", "count", "life"}) {
        if (!given.contains(required)) throw SourceError(file, 0, "'" + required + "' is missing");
    }
    return plist.text();
}

}  // namespace

void bakeParticles(const fs::path& folder, Package& package) {
    // Only the file name is kept, so two sources of the same name in different subfolders collide
    // in `add`.
    for (const fs::path& file : filesBelow(folder, ".particle")) {
        package.add(kEffectFolder / file.filename().replace_extension(".plist"), compile(file, package));
    }
}

}  // namespace bake
