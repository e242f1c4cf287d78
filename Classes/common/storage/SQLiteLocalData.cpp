/*
 * Prepares its three statements once for each connection and sends them through `run`, which binds
 * the texts, steps once and resets. `init` must create the table before it prepares them, since
 * SQLite looks up table names while compiling a statement. Each item call tests `m_Connection`
 * first, so one made before `init` or after `free` is logged rather than following a null pointer.
 */
#include "common/storage/SQLiteLocalData.h"

#include <sqlite3.h>

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "common/Logger.h"
#include "engine/core/CHandle.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"

using namespace vorla;

namespace Common {
namespace {

using Statement = CHandle<sqlite3_stmt, sqlite3_finalize>;

// The result code can be dropped: on an error SQLite leaves the statement null, which the callers
// test for.
Statement prepare(sqlite3* database, const char* text) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, text, -1, &statement, nullptr);
    return Statement(statement);
}

/// The first column of the first row, empty when there is none; nothing when the statement failed.
std::optional<std::string> run(const Statement& statement,
                               std::initializer_list<std::string_view> texts = {}) {
    if (!statement) return std::nullopt;
    int parameter = 0;
    for (const std::string_view text : texts) {
        // Parameters count from 1, hence the increment first. SQLite makes its own copy of the
        // text, because a binding outlasts this call and the caller's strings may not.
        const int bound = sqlite3_bind_text64(statement.get(), ++parameter, text.data(), text.size(),
                                              SQLITE_TRANSIENT, SQLITE_UTF8);
        if (bound != SQLITE_OK) return std::nullopt;
    }

    // A statement that stays on its row would keep other connections from writing.
    const CHandle<sqlite3_stmt, sqlite3_reset> running(statement.get());
    // One step is enough for the table's statements: a write finishes in it, and a read by primary
    // key finds one row at most.
    const int status = sqlite3_step(running.get());
    if (status == SQLITE_DONE) return "";
    if (status != SQLITE_ROW) return std::nullopt;
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(running.get(), 0));
    // Copied before `running` resets the statement, which invalidates the column's memory. An SQL
    // NULL reads as empty text, not as a failure.
    return value ? std::string(value, sqlite3_column_bytes(running.get(), 0)) : "";
}

}  // namespace

// The order of the members matters, as they are destroyed from last to first and `sqlite3_close`
// refuses to close a connection that still has prepared statements.
struct SQLiteLocalData::Connection {
    CHandle<sqlite3, sqlite3_close> database;  ///< First, so that it closes after its statements.
    Statement read;
    Statement write;
    Statement remove;
};

SQLiteLocalData::SQLiteLocalData(std::string fileName) : m_FileName(std::move(fileName)) {}

// Defined here because destroying the `unique_ptr` needs the complete `Connection`.
SQLiteLocalData::~SQLiteLocalData() = default;

void SQLiteLocalData::init() {
    if (m_Connection) return;
    m_Connection = std::make_unique<Connection>();

    const std::string path =
        m_FileName.empty() ? ":memory:" : FileUtils::getInstance()->getWritablePath() + m_FileName;
    sqlite3* database = nullptr;
    const bool opened = sqlite3_open(path.c_str(), &database) == SQLITE_OK;
    // Taken over even after a failed open, since SQLite usually hands out a handle then too, and
    // it has to be closed.
    m_Connection->database.reset(database);

    createTable();
    m_Connection->read = prepare(database, "SELECT value FROM data WHERE key=?;");
    // With `key` as the primary key, REPLACE overwrites the row of an existing key instead of
    // adding a second one.
    m_Connection->write = prepare(database, "REPLACE INTO data (key, value) VALUES (?,?);");
    m_Connection->remove = prepare(database, "DELETE FROM data WHERE key=?;");
    if (!opened || !m_Connection->read || !m_Connection->write || !m_Connection->remove) {
        console::error("Error initializing DB");
    }
}

void SQLiteLocalData::free() {
    m_Connection.reset();
}

void SQLiteLocalData::setItem(const std::string& key, const std::string& value) {
    if (!m_Connection || !run(m_Connection->write, {key, value}))
        console::error("Error in SQLiteLocalData.setItem()");
}

std::string SQLiteLocalData::getItem(const std::string& key) {
    const auto value = m_Connection ? run(m_Connection->read, {key}) : std::nullopt;
    if (!value) console::error("Error in SQLiteLocalData.getItem()");
    return value.value_or("");
}

void SQLiteLocalData::removeItem(const std::string& key) {
    if (!m_Connection || !run(m_Connection->remove, {key}))
        console::error("Error in SQLiteLocalData.removeItem()");
}

void SQLiteLocalData::createTable() {
    createTable("CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY,value TEXT);");
}

void SQLiteLocalData::createTable(const std::string& statement) {
    if (!m_Connection || !run(prepare(m_Connection->database.get(), statement.c_str()))) {
        Logger::log_error("Error in CREATE TABLE");
    }
}

}  // namespace Common
