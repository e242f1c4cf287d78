/*
 * Keeps byte strings under keys in memory and saves them as one JSON object. Construction loads
 * the file, `setData` only marks a change, and `flush` writes. A file that exists but cannot be
 * parsed is renamed rather than overwritten, and nothing is saved until that rename succeeds.
 */
#include "engine/io/UserDefault.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Console.h"
#include "engine/core/Hex.h"
#include "engine/io/FileUtils.h"

namespace vorla {
namespace {

// The file is one JSON object. Its values are hexadecimal, since they need not be text.

std::string serialise(const UserDefault::Entries& entries) {
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(text);
    // Puts each entry on a line of its own, without indentation.
    writer.SetIndent(' ', 0);
    writer.StartObject();
    for (const auto& [key, bytes] : entries) {
        writer.String(key);
        writer.String(hex::encode(bytes));
    }
    writer.EndObject();
    return {text.GetString(), text.GetSize()};
}

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    // The path is fixed at the first call; a later `setWritablePath` does not move the file.
    static auto* instance = new UserDefault(FileUtils::getInstance()->getWritablePath() + "UserDefault.json");
    return instance;
}

UserDefault::UserDefault(std::string filePath) : m_FilePath(std::move(filePath)) {
    load();
}

std::string UserDefault::getData(const std::string& key) const {
    const auto entry = m_Entries.find(key);
    return entry == m_Entries.end() ? "" : entry->second;
}

void UserDefault::setData(const std::string& key, const std::string& bytes) {
    std::string& stored = m_Entries[key];
    // A new key starts out empty, so setting it to nothing marks no change; it reads like a
    // missing key.
    if (stored == bytes) return;
    stored = bytes;
    m_Changed = true;
}

bool UserDefault::flush() {
    if (!m_Changed) return true;
    // The damaged file has to go first, because `writeFile` would replace it.
    if ((m_DamagedFileInPlace && !setDamagedFileAside()) ||
        !FileUtils::writeFile(m_FilePath, serialise(m_Entries))) {
        console::error("cannot save to %s: %s", m_FilePath.c_str(), std::strerror(errno));
        return false;
    }
    // Reached only after a successful write, so a failed save is tried again by the next `flush`.
    m_Changed = false;
    return true;
}

std::optional<UserDefault::Entries> UserDefault::parse(std::string_view text) {
    rapidjson::Document document;
    // Iterative parsing keeps deep nesting from using up the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) return std::nullopt;

    Entries entries;
    for (const auto& [key, digits] : document.GetObject()) {
        // One bad value rejects the whole text, so that a partly read file is not saved over the
        // original.
        if (!digits.IsString()) return std::nullopt;
        std::optional<std::string> bytes = hex::decode({digits.GetString(), digits.GetStringLength()});
        if (!bytes) return std::nullopt;
        entries[{key.GetString(), key.GetStringLength()}] = std::move(*bytes);
    }
    return entries;
}

void UserDefault::load() {
    if (!exists(m_FilePath)) return;
    // A file that cannot be read becomes an empty text, which does not parse, and so counts as
    // damaged.
    if (std::optional<Entries> entries = parse(FileUtils::readFile(m_FilePath).value_or(""))) {
        m_Entries = std::move(*entries);
        return;
    }
    // Set before the attempt, which clears it on success; otherwise `flush` tries again.
    m_DamagedFileInPlace = true;
    setDamagedFileAside();
}

bool UserDefault::setDamagedFileAside() {
    std::string aside = m_FilePath + ".damaged";
    // Looks for a free name, since a rename would replace an earlier copy: .damaged, then
    // .damaged2, .damaged3.
    for (int number = 2; exists(aside); ++number) aside = format("%s.damaged%d", m_FilePath.c_str(), number);
    if (std::rename(m_FilePath.c_str(), aside.c_str()) != 0) return false;

    console::error("%s cannot be read; it was kept as %s", m_FilePath.c_str(), aside.c_str());
    m_DamagedFileInPlace = false;
    return true;
}

}  // namespace vorla
