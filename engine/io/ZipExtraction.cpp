#include "engine/io/ZipExtraction.h"

#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ZipReader.h"

namespace vorla {
namespace {

std::optional<std::string> extractCurrent(ZipReader& zip, const std::string& root,
                                          const std::string& password) {
    const std::optional<std::string> name = zip.entryName();
    if (!name) return "can not read compressed file info";
    if (!FileUtils::isContainedPath(*name)) return "can not extract file " + *name;

    const std::string target = root + *name;
    if (name->ends_with('/')) {
        if (FileUtils::createDirectory(target.substr(0, target.size() - 1))) return std::nullopt;
        return "can not create directory " + target;
    }
    if (!zip.openEntry(password)) return "can not extract file " + *name;
    std::string content;
    if (const int error = zip.readEntry(content))
        return format("can not read zip file %s, error code is %d", name->c_str(), error);
    if (FileUtils::writeFile(target, content)) return std::nullopt;
    return "can not create decompress destination file " + target;
}

}  // namespace

std::optional<std::string> extractZip(const std::string& archive, const std::string& password,
                                      const std::string& kind) {
    const std::size_t separator = archive.find_last_of("/\\");
    if (separator == archive.npos) return "no root path specified for zip file " + archive;
    ZipReader zip(archive);
    if (!zip) return "can not open " + kind + " " + archive;
    const std::optional<unsigned long> count = zip.entryCount();
    if (!count) return "can not read file global info of " + archive;

    for (unsigned long index = 0; index < *count; ++index) {
        if (index > 0 && !zip.next()) return "can not read next file for decompressing";
        if (auto problem = extractCurrent(zip, archive.substr(0, separator + 1), password)) return problem;
    }
    return std::nullopt;
}

}  // namespace vorla
