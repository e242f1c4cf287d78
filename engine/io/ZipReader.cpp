#include "engine/io/ZipReader.h"

#include <unzip.h>

#include <array>

#include "engine/io/FileUtils.h"

namespace vorla {

ZipReader::ZipReader(const std::string& path) : m_Archive(unzOpen(path.c_str()), unzClose) {}

std::optional<unsigned long> ZipReader::entryCount() const {
    unz_global_info info{};
    if (unzGetGlobalInfo(m_Archive.get(), &info) != UNZ_OK) return std::nullopt;
    return info.number_entry;
}

bool ZipReader::locate(const std::string& name) {
    constexpr int kCaseSensitive = 1;
    return unzLocateFile(m_Archive.get(), name.c_str(), kCaseSensitive) == UNZ_OK;
}

bool ZipReader::next() {
    return unzGoToNextFile(m_Archive.get()) == UNZ_OK;
}

std::optional<std::string> ZipReader::entryName() const {
    std::string name(0xFFFF, '\0');  // The longest that the format allows.
    unz_file_info info{};
    if (unzGetCurrentFileInfo(m_Archive.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0) !=
        UNZ_OK) {
        return std::nullopt;
    }
    return name.substr(0, info.size_filename);
}

bool ZipReader::openEntry(const std::string& password) {
    return unzOpenCurrentFilePassword(m_Archive.get(), password.empty() ? nullptr : password.c_str()) ==
           UNZ_OK;
}

int ZipReader::readEntry(std::string& content) {
    unz_file_info info{};
    unzGetCurrentFileInfo(m_Archive.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0);

    content.clear();
    std::array<char, 8192> piece;
    int count = 0;
    while ((count = unzReadCurrentFile(m_Archive.get(), piece.data(), piece.size())) > 0) {
        content.append(piece.data(), count);
    }
    const int closed = unzCloseCurrentFile(m_Archive.get());
    if (count < 0) return count;
    // minizip skips the checksum of an entry that ends early.
    return content.size() == info.uncompressed_size ? closed : UNZ_BADZIPFILE;
}

std::optional<std::string> FileUtils::getFileDataFromZipPassward(const std::string& archive,
                                                                 const std::string& password,
                                                                 const std::string& entry) {
    ZipReader zip(archive);
    std::string content;
    if (zip && zip.locate(entry) && zip.openEntry(password) && zip.readEntry(content) == UNZ_OK)
        return content;
    return std::nullopt;
}

}  // namespace vorla
