#pragma once

#include <string>

namespace Common {

/// Extracts zip archives into the folder that holds them. No entry can land outside that folder.
class ZipHelper {
public:
    static ZipHelper* getInstance();

    /// Extracts one entry; an empty one counts as a failure.
    bool decompressZipNew(const std::string& archive, const std::string& entry, const std::string& password);
    /// Extracts every entry. The files written before a failure stay.
    bool decompressZip(const std::string& archive, const std::string& password);

    /// The path up to its last separator of either kind; all of it when there is none.
    static std::string basename(const std::string& path);
};

}  // namespace Common
