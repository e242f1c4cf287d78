#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace bake {

/// A new SQLite file under the build's database password. The file is complete once this object is
/// gone. Every failure throws.
class EncryptedDatabase {
public:
    using Value = std::variant<int, double, std::string>;

    /// Replaces the file, and makes its folder if need be.
    explicit EncryptedDatabase(const std::filesystem::path& file);

    /// Runs one statement, with `values` bound to its question marks.
    void execute(const std::string& statement, const std::vector<Value>& values = {});

private:
    void check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

}  // namespace bake
