#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Common {

/// File operations around the writable directory ("WRDir"), on top of the engine's `FileUtils`.
class FileOperation {
public:
    FileOperation() = delete;

    /// Whether a file can be read there; false for a null name.
    static bool isFileExistInWRDir(const char* name);
    static std::string getPathInWRDir(const std::string& name);

    /// Copies the packaged `folder/file` to the same place in the writable directory. The target is
    /// replaced all at once, and stays as it was when the result is false.
    static bool copyData(const char* file, const char* folder);

    /// Writes a file without waiting for the disk: for files that a crash may lose, such as logs.
    static bool writeUnsynced(const std::string& path, std::string_view text);
    /// `writeUnsynced`, with a failure logged.
    static void SaveFile(const std::string& path, const std::string& text);

    /// Throws `std::runtime_error` when the file cannot be read.
    static std::string GetStringFromFile(const std::string& path);
    /// A file found through the search paths; empty on failure. As text or not, the bytes are the same.
    static std::string getData(const std::string& name, bool asText);

    /// The names of the regular files directly in a folder, which becomes the current directory.
    static std::vector<std::string> getDirAllFiles(const std::string& folder);
};

}  // namespace Common
