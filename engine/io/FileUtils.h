#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorla {

/// Finds packaged files through the search paths, and reads and writes whole files.
///
/// A relative name is tried below each search path in turn; the first of these is the package's
/// root. An absolute name stands for itself. File contents are byte strings. The paths are changed
/// on the main thread only; the static functions may be used from any thread.
class FileUtils {
public:
    static FileUtils* getInstance();

    /// Where the baked resources lie. By default "package", beside the folder of the running code.
    void setPackageRoot(const std::string& folder);
    const std::string& getPackageRoot() const { return m_PackageRoot; }

    /// Where saves and logs go; by default `$XDG_DATA_HOME/tavo`. Ends in "/". It is not created here.
    void setWritablePath(const std::string& folder);
    const std::string& getWritablePath() const { return m_WritablePath; }

    /// Adds a folder, absolute or below the package root, unless it is already searched.
    void addSearchPath(const std::string& folder, bool atFront = false);

    /// Empty when there is no such file.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

    /// Empty when the file is missing or unreadable.
    std::string getStringFromFile(const std::string& name) const;

    /// One entry of a zip archive; nothing unless it reads whole and matches its checksum.
    static std::optional<std::string> getFileDataFromZipPassward(const std::string& archive,
                                                                 const std::string& password,
                                                                 const std::string& entry);

    static std::optional<std::string> readFile(const std::string& path);

    /// Replaces a file all at once and durably: after a failure or a crash it is either as it was or
    /// complete. On failure `errno` tells why.
    static bool writeFile(const std::string& path, std::string_view content);

    static bool isDirectoryExist(const std::string& path);
    /// Also creates the folders above; true when the folder exists afterwards.
    static bool createDirectory(const std::string& path);
    /// False when there was no such file or it could not be removed.
    static bool removeFile(const std::string& path);

    /// Whether a name from outside, appended to a folder, stays inside that folder.
    static bool isContainedPath(std::string_view name);

private:
    FileUtils();

    std::string m_PackageRoot;
    std::string m_WritablePath;
    std::vector<std::string> m_SearchPaths{""};
};

}  // namespace vorla
