/*
 * Finds packaged files, chooses the default folders, and reads and writes whole files with POSIX
 * calls. The constructor derives the package root from where the running code is mapped and the
 * writable folder from the environment; the setters replace them. Folders are stored with a
 * trailing slash so that paths are made by plain concatenation.
 */
#include "engine/io/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/io/FileDescriptor.h"

namespace vorla {
namespace {

namespace fs = std::filesystem;

// An empty folder stays empty: as a search path it stands for the package root, while "/" would
// mean the root of the file system.
std::string withTrailingSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + "/";
}

std::string absoluteFolder(const std::string& folder) {
    std::error_code ignored;
    return withTrailingSlash(fs::absolute(folder, ignored).lexically_normal().string());
}

bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// The program or shared library that this code was loaded from.
fs::path moduleFile() {
    // The function's own address shows which mapping holds this code.
    const auto address = reinterpret_cast<unsigned long>(&moduleFile);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        unsigned long begin = 0;
        unsigned long end = 0;
        const std::size_t path = line.find('/');
        // Mappings without a slash have no file behind them. The range is hexadecimal and its end
        // is exclusive.
        if (std::sscanf(line.c_str(), "%lx-%lx", &begin, &end) != 2 || path == std::string::npos) continue;
        if (begin <= address && address < end) return line.substr(path);
    }
    return {};
}

/// A build tree has bin/ and package/ side by side; an installation has share/tavo/package/.
std::string defaultPackageRoot() {
    // Drops the file name and its folder: /opt/game/bin/run gives /opt/game.
    const fs::path prefix = moduleFile().parent_path().parent_path();
    const std::string installed = prefix / "share/tavo/package";
    return FileUtils::isDirectoryExist(installed) ? installed : (prefix / "package").string();
}

std::string defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over, as the XDG convention asks.
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/tavo";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/tavo";
}

bool writeDurably(const std::string& path, std::string_view content) {
    const FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file) return false;
    while (!content.empty()) {
        // May take only part of the content, so the loop goes on with the rest; an interrupted
        // call is repeated.
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    // The content must be on disk before the caller renames the file, or a crash could leave the
    // new name on incomplete data.
    return ::fsync(file.get()) == 0;
}

/// Makes a rename in the file's folder survive a power cut.
void syncFolderOf(const std::string& path) {
    // The folder records the rename, so it needs a sync of its own. A failure here is not
    // reported.
    const FileDescriptor folder(::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC));
    if (folder) ::fsync(folder.get());
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static auto* instance = new FileUtils;
    return instance;
}

FileUtils::FileUtils() {
    setPackageRoot(defaultPackageRoot());
    setWritablePath(defaultWritablePath());
}

void FileUtils::setPackageRoot(const std::string& folder) {
    m_PackageRoot = absoluteFolder(folder);
}

void FileUtils::setWritablePath(const std::string& folder) {
    m_WritablePath = absoluteFolder(folder);
}

void FileUtils::addSearchPath(const std::string& folder, bool atFront) {
    // The slash comes first so that "mods" and "mods/" count as the same folder. One already
    // listed keeps its place, whatever `atFront` says.
    const std::string path = withTrailingSlash(folder);
    if (std::ranges::find(m_SearchPaths, path) != m_SearchPaths.end()) return;
    m_SearchPaths.insert(atFront ? m_SearchPaths.begin() : m_SearchPaths.end(), path);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.starts_with('/')) return isRegularFile(name) ? name : "";
    for (const std::string& folder : m_SearchPaths) {
        // The root is joined on at each lookup, so a later `setPackageRoot` also moves the
        // relative search folders.
        std::string path = (folder.starts_with('/') ? folder : m_PackageRoot + folder) + name;
        if (isRegularFile(path)) return path;
    }
    return "";
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return readFile(fullPathForFilename(name)).value_or("");
}

std::optional<std::string> FileUtils::readFile(const std::string& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    // Asking the open descriptor, not the path, ties the type and size to the file being read. The
    // type matters because a folder can be opened for reading too.
    if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t filled = 0; filled < content.size();) {
        const ssize_t count = ::read(file.get(), content.data() + filled, content.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        // An end before the expected size means the file shrank; nothing is returned rather than a
        // text padded with zeros.
        if (count <= 0) return std::nullopt;
        filled += static_cast<std::size_t>(count);
    }
    return content;
}

bool FileUtils::writeFile(const std::string& path, std::string_view content) {
    // Beside the target, since a rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    if (writeDurably(temporary, content) && ::rename(temporary.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
        return true;
    }
    // `unlink` may overwrite `errno`, which the caller reads to learn why the write failed.
    const int reason = errno;
    ::unlink(temporary.c_str());
    errno = reason;
    return false;
}

bool FileUtils::isDirectoryExist(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool FileUtils::createDirectory(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    return isDirectoryExist(path);
}

bool FileUtils::removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool FileUtils::isContainedPath(std::string_view name) {
    constexpr std::string_view kSeparators = "/\\";
    // A NUL would end the name early in C calls, and a leading separator would make it absolute.
    if (name.empty() || name.find('\0') != name.npos || name.find_first_of(kSeparators) == 0) return false;
    for (std::size_t begin = 0; begin < name.size();) {
        // The last part has no separator after it, so the search result is capped at the size.
        const std::size_t end = std::min(name.find_first_of(kSeparators, begin), name.size());
        // Whole parts are compared: "a/../b" is refused, "a..b" is not.
        if (name.substr(begin, end - begin) == "..") return false;
        begin = end + 1;
    }
    return true;
}

}  // namespace vorla
