#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vorla {

/// A zip archive open for reading, with a cursor that starts at its first entry.
class ZipReader {
public:
    explicit ZipReader(const std::string& path);

    explicit operator bool() const { return m_Archive != nullptr; }
    std::optional<unsigned long> entryCount() const;

    /// Moves the cursor. Letter case counts.
    bool locate(const std::string& name);
    bool next();

    std::optional<std::string> entryName() const;
    bool openEntry(const std::string& password);
    /// Reads and closes the open entry, without trusting its declared size. Gives 0, or minizip's
    /// error code; a wrong password or checksum is an error.
    int readEntry(std::string& content);

private:
    std::unique_ptr<void, int (*)(void*)> m_Archive;
    std::string m_Password;  ///< Of the open entry; empty when it is not encrypted.
};

}  // namespace vorla
