#pragma once

#include <map>
#include <mutex>
#include <string>

#include "tools/bake/Files.h"

namespace bake {

/// The files that the stages have made, held in memory until all of them have succeeded.
/// Files may be added from several threads.
class Package {
public:
    /// `name` is the path inside the package. Throws if it is taken.
    void add(const fs::path& name, std::string content);
    /// Adds every file below `folder`, under its path from there.
    void addFolder(const fs::path& folder);
    bool contains(const fs::path& name) const;

    /// Writes the files that differ and removes those that no longer belong. Refuses a folder that holds
    /// anything but an earlier package.
    void writeTo(const fs::path& folder) const;

private:
    mutable std::mutex m_Mutex;
    std::map<fs::path, std::string> m_Files;
};

}  // namespace bake
