/*
 * Keeps the results of costly work in folders named by the SHA-256 of everything they depend on. A
 * finished entry is returned at once; otherwise one process or thread makes it under a lock while
 * others wait.
 */
#include "tools/bake/Cache.h"

#include <fcntl.h>
#include <openssl/sha.h>

#include <array>

#include "engine/io/FileDescriptor.h"

namespace bake {
namespace {

/// Each entry has its own byte of one lock file. Closing the file frees it, as does a crash.
void lockEntry(const vorla::FileDescriptor& lockFile, const std::string& name) {
    // Twelve hex digits are 48 bits, which fit a signed 64-bit offset. Entries that share them
    // merely wait for each other.
    const auto byte = static_cast<off_t>(std::stoll(name.substr(0, 12), nullptr, 16));
    struct flock range = {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = byte, .l_len = 1};
    if (::fcntl(lockFile.get(), F_OFD_SETLKW, &range) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot lock the bake cache");
    }
}

}  // namespace

std::string digestOf(std::string_view content) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> bytes{};
    SHA256(reinterpret_cast<const unsigned char*>(content.data()), content.size(), bytes.data());

    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

Cache::Cache(const fs::path& folder) : m_Folder(fs::absolute(folder)) {
    fs::create_directories(m_Folder);
}

fs::path Cache::entry(const Key& key, const Maker& make) const {
    std::string joined;
    // The lengths keep parts apart: "ab", "c" joins to 2:ab1:c, but "a", "bc" to 1:a2:bc.
    for (const std::string& part : key) joined += std::to_string(part.size()) + ":" + part;
    const std::string name = digestOf(joined);
    const fs::path finished = m_Folder / name;
    if (fs::exists(finished)) return finished;

    const vorla::FileDescriptor lockFile(
        ::open((m_Folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    lockEntry(lockFile, name);
    // Another holder may have finished the entry during the wait.
    if (fs::exists(finished)) return finished;

    const fs::path draft = m_Folder / (name + ".draft");
    // A maker that threw or crashed leaves its draft behind. Only the final rename gives the entry
    // its name, so a finished folder is complete.
    fs::remove_all(draft);
    fs::create_directory(draft);
    make(draft);
    fs::rename(draft, finished);
    return finished;
}

}  // namespace bake
