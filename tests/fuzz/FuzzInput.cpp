/*
 * Gives the fuzz targets one temporary folder per process, made on first use, and a single file in
 * it that each call overwrites. A failure throws, so no target runs on stale content.
 */
#include "FuzzInput.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"

namespace {

// The game's lines would only slow the run down.
const bool silenced = [] {
    vorla::console::setSink([](vorla::console::Level, std::string_view) {});
    return true;
}();

}  // namespace

namespace fuzz {

const std::string& scratchFolder() {
    static const std::string folder = [] {
        std::string path = std::filesystem::temp_directory_path() / "tavo-fuzz-XXXXXX";
        // The X's are replaced in place, so the path holds the real name afterwards.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
        vorla::FileUtils::getInstance()->setWritablePath(path);
        return path + "/";
    }();
    return folder;
}

std::string scratchFile(const std::string& content) {
    const std::string path = scratchFolder() + "input";
    if (!vorla::FileUtils::writeFile(path, content)) throw std::runtime_error("cannot write " + path);
    return path;
}

}  // namespace fuzz
