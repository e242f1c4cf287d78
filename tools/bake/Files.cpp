/*
 * Reads and writes whole files and lists folders in a repeatable order, throwing when a file
 * cannot be read or written in full.
 */
#include "tools/bake/Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace bake {

std::string readFile(const fs::path& file) {
    std::string content(fs::file_size(file), '\0');
    std::ifstream input(file, std::ios::binary);
    // Reading fewer bytes than the size taken above counts as a failure.
    if (!input.read(content.data(), std::ssize(content)))
        throw std::runtime_error("cannot read " + file.string());
    return content;
}

void writeFile(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    std::ofstream output(file, std::ios::binary);
    output.write(content.data(), std::ssize(content));
    // Closing flushes the buffer, so the check below also catches errors that show up only then.
    output.close();
    if (!output) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting keeps cache keys built from this list
    // stable.
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
