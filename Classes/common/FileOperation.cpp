#include "common/FileOperation.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "common/Logger.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"

using namespace vorla;

namespace Common {

bool FileOperation::isFileExistInWRDir(const char* name) {
    return name && ::access(getPathInWRDir(name).c_str(), R_OK) == 0;
}

std::string FileOperation::getPathInWRDir(const std::string& name) {
    return FileUtils::getInstance()->getWritablePath() + name.substr(name.starts_with('/') ? 1 : 0);
}

bool FileOperation::copyData(const char* file, const char* folder) {
    const std::string name = format("%s/%s", folder, file);
    const auto content = FileUtils::readFile(FileUtils::getInstance()->fullPathForFilename(name));
    if (!content) console::reportMissing("file", name);
    const bool copied = content && FileUtils::createDirectory(getPathInWRDir(folder)) &&
                        FileUtils::writeFile(getPathInWRDir(name), *content);
    console::log(copied ? "Copy %s to WRDir Compeleted!" : "Copy %s to WRDir Failed!", file);
    return copied;
}

bool FileOperation::writeUnsynced(const std::string& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    return (file << text << std::flush).good();
}

void FileOperation::SaveFile(const std::string& path, const std::string& text) {
    if (writeUnsynced(path, text)) return;
    Logger::log_error("FileOperation::SaveFile:fopen failed to open %s!", path.c_str());
}

std::string FileOperation::GetStringFromFile(const std::string& path) {
    std::optional<std::string> content = FileUtils::readFile(path);
    if (!content) throw std::runtime_error("Load File Error");
    return std::move(*content);
}

std::string FileOperation::getData(const std::string& name, bool /*asText*/) {
    if (name.empty()) return "";
    std::string content = FileUtils::getInstance()->getStringFromFile(name);
    if (content.empty()) console::log("Get data from file(%s) failed!", name.c_str());
    return content;
}

std::vector<std::string> FileOperation::getDirAllFiles(const std::string& folder) {
    if (::chdir(folder.c_str()) != 0) return {};
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(".", error), end; entry != end; entry.increment(error)) {
        if (is_regular_file(entry->symlink_status(error))) names.push_back(entry->path().filename());
    }
    return names;
}

}  // namespace Common
