#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/Files.h"

namespace bake {

/// SHA-256, in hexadecimal.
std::string digestOf(std::string_view content);

/// Finished work, kept in folders that are named by a digest of everything that went into them.
///
/// An entry appears whole or not at all, and never changes afterwards. Any number of threads and
/// processes may share a cache: while one makes an entry, the others that need it wait.
class Cache {
public:
    /// Everything that the entry depends on.
    using Key = std::vector<std::string>;
    /// Fills the empty folder that it is given, or throws.
    using Maker = std::function<void(const fs::path& folder)>;

    explicit Cache(const fs::path& folder);

    /// The entry's folder, made now if the cache lacks it.
    fs::path entry(const Key& key, const Maker& make) const;

private:
    fs::path m_Folder;
};

}  // namespace bake
