/*
 * Creates a keyed SQLite file and runs single statements on it. The constructor clears the old
 * file, opens the connection and sets the key before anything else runs; `execute` then prepares,
 * binds, steps once and finalizes, with `check` turning failures into exceptions.
 */
#include "tools/bake/EncryptedDatabase.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

#include "BuildSettings.h"
#include "engine/core/CHandle.h"

namespace bake {
namespace {

int bindValue(sqlite3_stmt* statement, int position, const EncryptedDatabase::Value& value) {
    if (const auto* integer = std::get_if<int>(&value))
        return sqlite3_bind_int(statement, position, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, position, *real);
    // SQLite keeps the pointer without copying the text, so the value must outlive the statement.
    // It does: `execute` finalizes before its caller's values go.
    return sqlite3_bind_text(statement, position, std::get<std::string>(value).c_str(), -1, SQLITE_STATIC);
}

}  // namespace

EncryptedDatabase::EncryptedDatabase(const std::filesystem::path& file)
    : m_Connection(nullptr, sqlite3_close) {
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);

    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    // Owned before the check, because a failed open can still leave a handle that holds the
    // message and needs closing.
    m_Connection.reset(connection);
    check(opened == SQLITE_OK);

    const char* password = BuildSettings::kDatabasePassword;
    check(sqlite3_key(connection, password, static_cast<int>(std::strlen(password))) == SQLITE_OK);
    execute("PRAGMA synchronous = OFF");  // An interrupted bake starts this file afresh.
}

void EncryptedDatabase::execute(const std::string& statement, const std::vector<Value>& values) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(m_Connection.get(), statement.c_str(), -1, &prepared, nullptr) == SQLITE_OK);
    const vorla::CHandle<sqlite3_stmt, sqlite3_finalize> owner(prepared);

    int position = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const Value& value : values) check(bindValue(prepared, ++position, value) == SQLITE_OK);
    const int result = sqlite3_step(prepared);
    check(result == SQLITE_DONE || result == SQLITE_ROW);
}

void EncryptedDatabase::check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(m_Connection.get()));
}

}  // namespace bake
