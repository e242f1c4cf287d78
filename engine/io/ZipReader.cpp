#include "engine/io/ZipReader.h"

#include <unzip.h>

#include <array>
#include <cstdint>

#include "engine/core/CHandle.h"
#include "engine/io/FileUtils.h"

namespace vorla {
namespace {

constexpr unsigned long kEncryptedFlag = 1;
constexpr std::size_t kCipherHeaderSize = 12;

using Piece = std::array<char, 8192>;

unz_file_info infoOf(unzFile archive) {
    unz_file_info info{};
    unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    return info;
}

/// The zip format's traditional cipher. Debian builds minizip without its deciphering half.
void decrypt(std::string& bytes, const std::string& password) {
    const z_crc_t* table = get_crc_table();
    std::uint32_t keys[] = {0x12345678, 0x23456789, 0x34567890};
    const auto absorb = [&](unsigned char plain) {
        keys[0] = table[(keys[0] ^ plain) & 0xFF] ^ keys[0] >> 8;
        keys[1] = (keys[1] + (keys[0] & 0xFF)) * 134775813 + 1;
        keys[2] = table[(keys[2] ^ keys[1] >> 24) & 0xFF] ^ keys[2] >> 8;
    };
    for (const char character : password) absorb(character);
    for (char& byte : bytes) {
        const std::uint32_t key = keys[2] | 2;
        byte ^= static_cast<char>(key * (key ^ 1) >> 8);
        absorb(byte);
    }
    bytes.erase(0, kCipherHeaderSize);
}

/// As much as inflates; the caller's checksum tells whether that is all.
std::string inflated(std::string bytes) {
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(bytes.data()),
                    .avail_in = static_cast<uInt>(bytes.size())};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return "";
    const CHandle<z_stream, inflateEnd> owner(&stream);
    std::string content;
    Piece piece;
    for (int result = Z_OK; result == Z_OK;) {
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        result = inflate(&stream, Z_NO_FLUSH);
        content.append(piece.data(), piece.size() - stream.avail_out);
    }
    return content;
}

}  // namespace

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
    m_Password = infoOf(m_Archive.get()).flag & kEncryptedFlag ? password : "";
    const bool raw = !m_Password.empty();
    return unzOpenCurrentFile2(m_Archive.get(), nullptr, nullptr, raw) == UNZ_OK;
}

int ZipReader::readEntry(std::string& content) {
    content.clear();
    Piece piece;
    int count = 0;
    while ((count = unzReadCurrentFile(m_Archive.get(), piece.data(), piece.size())) > 0) {
        content.append(piece.data(), count);
    }
    unzCloseCurrentFile(m_Archive.get());
    if (count < 0) return count;

    const unz_file_info info = infoOf(m_Archive.get());
    if (!m_Password.empty()) {
        decrypt(content, m_Password);
        if (info.compression_method == Z_DEFLATED) content = inflated(std::move(content));
    }
    // minizip checks neither a raw entry nor one that ends early.
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size());
    return content.size() == info.uncompressed_size && checksum == info.crc ? UNZ_OK : UNZ_CRCERROR;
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
