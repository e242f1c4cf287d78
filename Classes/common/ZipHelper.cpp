#include "common/ZipHelper.h"

#include "common/Logger.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ZipExtraction.h"

using namespace vorla;

namespace Common {
namespace {

constexpr char kSeparators[] = "/\\";

/// Logs a problem with a file, and gives false.
bool fail(const char* problem, const std::string& name) {
    Logger::log_error("ZipHelper : %s %s", problem, name.c_str());
    return false;
}

/// The archive's folder with its separator; empty, and logged, when the path has none.
std::string rootOf(const std::string& archive) {
    const std::size_t separator = archive.find_last_of(kSeparators);
    if (separator != archive.npos) return archive.substr(0, separator + 1);
    fail("no root path specified for zip file", archive);
    return "";
}

bool writeEntry(const std::string& target, const std::string& content) {
    return FileUtils::writeFile(target, content) ||
           fail("can not create decompress destination file", target);
}

}  // namespace

ZipHelper* ZipHelper::getInstance() {
    static auto* instance = new ZipHelper;
    return instance;
}

bool ZipHelper::decompressZipNew(const std::string& archive, const std::string& entry,
                                 const std::string& password) {
    const std::string root = rootOf(archive);
    if (root.empty()) return false;
    if (!FileUtils::isContainedPath(entry)) return fail("can not extract file", entry);
    const std::string content = FileUtils::getFileDataFromZipPassward(archive, password, entry).value_or("");
    return !content.empty() && writeEntry(root + entry, content);
}

bool ZipHelper::decompressZip(const std::string& archive, const std::string& password) {
    const auto problem = extractZip(archive, password);
    if (problem) Logger::log_error("ZipHelper : %s", problem->c_str());
    return !problem;
}

std::string ZipHelper::basename(const std::string& path) {
    return path.substr(0, path.find_last_of(kSeparators));
}

}  // namespace Common
