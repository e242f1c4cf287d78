#include "tools/bake/art/Scripts.h"

#include <pugixml.hpp>

#include "tools/bake/Parallel.h"
#include "tools/bake/Process.h"

namespace bake {
namespace {

const fs::path kKitFolder = "kit";
const fs::path kExporter = kKitFolder / "export.py";

std::vector<fs::path> findScripts(const fs::path& artFolder) {
    std::vector<fs::path> scripts;
    for (const fs::path& file : filesBelow(artFolder, ".py")) {
        const fs::path script = file.lexically_relative(artFolder);
        if (script.has_parent_path() && *script.begin() != kKitFolder) scripts.push_back(script);
    }
    return scripts;
}

void exportPictures(const fs::path& artFolder, const fs::path& script, const fs::path& output) {
    // A fixed hash seed keeps the order of sets, and so the SVG, the same from run to run.
    const ProcessResult result =
        runProcess({"env", "PYTHONHASHSEED=0", "python3", "-B", artFolder / kExporter, script, output});
    if (!result.succeeded) throw std::runtime_error(result.output + script.string() + " failed");
}

/// The present digests of the files that an export read; none if they are all as it found them.
Cache::Key changedInputs(const pugi::xml_node& index, const fs::path& artFolder) {
    Cache::Key digests;
    bool changed = false;
    for (const pugi::xml_node& input : index.children("input")) {
        const fs::path file = artFolder / input.attribute("file").value();
        digests.push_back(fs::exists(file) ? digestOf(readFile(file)) : "");
        changed |= digests.back() != input.attribute("digest").value();
    }
    return changed ? digests : Cache::Key();
}

std::vector<Picture> picturesOf(const pugi::xml_node& index, const fs::path& entry,
                                const fs::path& artFolder) {
    std::vector<Picture> pictures;
    for (const pugi::xml_node& node : index.children("picture")) {
        pictures.push_back({.atlas = node.attribute("atlas").value(),
                            .name = node.attribute("name").value(),
                            .width = node.attribute("width").as_double(),
                            .height = node.attribute("height").as_double(),
                            .density = node.attribute("density").as_double(),
                            .digest = node.attribute("digest").value(),
                            .svgFile = entry / node.attribute("svg").value(),
                            .script = artFolder / node.attribute("script").value(),
                            .line = node.attribute("line").as_int()});
    }
    return pictures;
}

/// What a script reads is known only once it has run. So the first key is the script alone, and an entry
/// whose inputs have changed since leads on to a longer key that includes them.
std::vector<Picture> runScript(const fs::path& artFolder, const fs::path& script, const Cache& cache) {
    Cache::Key key = {readFile(artFolder / kExporter), script, readFile(artFolder / script)};
    while (true) {
        const fs::path entry =
            cache.entry(key, [&](const fs::path& folder) { exportPictures(artFolder, script, folder); });
        pugi::xml_document document;
        if (!document.load_file((entry / "index.xml").c_str())) {
            throw std::runtime_error(entry.string() + " is damaged: delete it");
        }
        const Cache::Key changed = changedInputs(document.document_element(), artFolder);
        if (changed.empty()) return picturesOf(document.document_element(), entry, artFolder);
        key.insert(key.end(), changed.begin(), changed.end());
    }
}

}  // namespace

std::vector<Picture> runArtScripts(const fs::path& artFolder, const Cache& cache) {
    const std::vector<fs::path> scripts = findScripts(artFolder);
    std::vector<std::vector<Picture>> drawn(scripts.size());
    runInParallel("Running the art scripts", scripts.size(),
                  [&](size_t index) { drawn[index] = runScript(artFolder, scripts[index], cache); });

    std::vector<Picture> pictures;
    for (const auto& some : drawn) pictures.insert(pictures.end(), some.begin(), some.end());
    return pictures;
}

}  // namespace bake
