#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vorla {

/// The persistent key-value store: byte strings by key, kept in one file. Main thread only.
///
/// A flush is all or nothing. A file that cannot be read is set aside under another name and never
/// overwritten, so that it can still be rescued by hand.
class UserDefault {
public:
    using Entries = std::map<std::string, std::string>;

    /// The store in the writable directory, read on first use.
    static UserDefault* getInstance();

    explicit UserDefault(std::string filePath);

    /// Empty for a missing key.
    std::string getData(const std::string& key) const;
    void setData(const std::string& key, const std::string& bytes);

    /// Writes the file if anything changed. A failure is reported on the console and gives false;
    /// the values stay in memory, and the next flush tries again.
    bool flush();

    const std::string& getFilePath() const { return m_FilePath; }

    /// The entries of a store file's text; nothing if it is damaged.
    static std::optional<Entries> parse(std::string_view text);

private:
    void load();
    bool setDamagedFileAside();

    std::string m_FilePath;
    Entries m_Entries;
    bool m_Changed = false;
    bool m_DamagedFileInPlace = false;
};

}  // namespace vorla
