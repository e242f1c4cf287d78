/*
 * Collects named contents in a map under a lock, then brings a folder on disk into line with that
 * map. `writeTo` first claims the folder, then deletes strays, and last writes whatever differs.
 */
#include "tools/bake/Package.h"

#include <iomanip>
#include <iostream>

namespace bake {
namespace {

/// Marks a folder as the baker's own, and so as safe to delete from.
const fs::path kMarker = ".baked";

// A missing folder, or one without files, gets the marker; one that has files but no marker is
// refused before anything is deleted.
void claim(const fs::path& folder) {
    if (fs::exists(folder / kMarker)) return;
    if (!filesBelow(folder).empty())
        throw std::runtime_error(folder.string() + " is neither empty nor a package");
    writeFile(folder / kMarker, "");
}

/// A game that is running meanwhile sees the old file or the new one, never a part.
void replaceFile(const fs::path& file, const std::string& content) {
    // The draft lies beside its target, so the rename stays within one file system and swaps the
    // file in one step.
    const fs::path draft = file.string() + ".draft";
    writeFile(draft, content);
    fs::rename(draft, file);
}

}  // namespace

void Package::add(const fs::path& name, std::string content) {
    const std::scoped_lock lock(m_Mutex);
    if (!m_Files.emplace(name, std::move(content)).second) {
        throw std::runtime_error("two sources make " + name.string());
    }
}

void Package::addFolder(const fs::path& folder) {
    // The lock is left to `add`, since a std::mutex must not be locked twice by one thread.
    for (const fs::path& file : filesBelow(folder)) add(file.lexically_relative(folder), readFile(file));
}

bool Package::contains(const fs::path& name) const {
    const std::scoped_lock lock(m_Mutex);
    return m_Files.contains(name);
}

void Package::writeTo(const fs::path& folder) const {
    claim(folder);
    for (const fs::path& file : filesBelow(folder)) {
        const fs::path name = file.lexically_relative(folder);
        if (name != kMarker && !contains(name)) fs::remove(file);
    }

    int written = 0;
    double megabytes = 0;
    // Adding must be over by now, as this loop reads the map without the lock.
    for (const auto& [name, content] : m_Files) {
        megabytes += static_cast<double>(content.size()) / 1e6;
        if (fs::exists(folder / name) && readFile(folder / name) == content) continue;
        replaceFile(folder / name, content);
        ++written;
    }
    if (written == 0) return;
    std::cout << "Baked " << written << " of " << m_Files.size() << " files; the package holds " << std::fixed
              << std::setprecision(1) << megabytes << " MB" << std::endl;
}

}  // namespace bake
