/*
 * Collects JSON files, the font and the databases into the package. JSON is parsed only to reject
 * faulty text, and the text that was read goes in unchanged. The databases are made inside one
 * cache entry, whose folder is then added as a whole.
 */
#include "tools/bake/DataStage.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

#include "BakeFingerprints.h"
#include "BuildSettings.h"
#include "tools/bake/EncryptedDatabase.h"
#include "tools/bake/SourceError.h"
#include "tools/bake/levels/LevelStage.h"

namespace bake {
namespace {

struct JsonFolder {
    const char* source;
    const char* packaged;
};

constexpr JsonFolder kJsonFolders[] = {{"data", "data"}, {"json", "autores/json"}, {"manifest", "manifest"}};

std::string readCheckedJson(const fs::path& file) {
    const std::string text = readFile(file);
    rapidjson::Document document;
    if (!document.Parse(text).HasParseError()) return text;

    const std::string_view before(text.data(), document.GetErrorOffset());
    const int line = 1 + static_cast<int>(std::ranges::count(before, '\n'));
    throw SourceError(file, line, rapidjson::GetParseError_En(document.GetParseError()));
}

void writeSaveDatabase(const fs::path& folder) {
    // The temporary dies with this statement, which closes the database before the entry is
    // finished.
    EncryptedDatabase(folder / "data/orvalen_save.sqlite")
        .execute(
            "CREATE TABLE leveldata (userid TEXT, level INTEGER, star INTEGER, score INTEGER, "
            "straightlose INTEGER)");
}

fs::path bakeDatabases(const fs::path& resources, const Cache& cache) {
    const fs::path levels = resources / "levels";
    Cache::Key key = {kDataFingerprint, BuildSettings::kDatabasePassword};
    for (const fs::path& file : filesBelow(levels)) {
        // Path and content both count, so renaming a level also makes a new entry.
        key.insert(key.end(), {file.lexically_relative(levels), readFile(file)});
    }
    return cache.entry(key, [&](const fs::path& folder) {
        writeSaveDatabase(folder);
        if (fs::exists(levels)) bakeLevels(resources, folder);
    });
}

}  // namespace

void bakeData(const fs::path& resources, const Cache& cache, Package& package) {
    for (const auto& [source, packaged] : kJsonFolders) {
        // Subfolders are searched but only file names are kept, so equal names in two subfolders
        // make `add` throw.
        for (const fs::path& file : filesBelow(resources / source)) {
            package.add(packaged / file.filename(), readCheckedJson(file));
        }
    }
    package.add("fonts/font.ttf", readFile(TAVO_FONT));
    package.addFolder(bakeDatabases(resources, cache));
}

}  // namespace bake
