#include "common/SQLiteHandler.h"

#include <sqlite3.h>

#include <cstdio>
#include <vector>

#include "common/CommonHelper.h"
#include "common/FileOperation.h"
#include "engine/core/CHandle.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"

using namespace vorla;

namespace Common {
namespace {

/// Quotes a name with `"` or a text with `'`.
std::string quote(const std::string& text, const std::string& mark) {
    return mark + CommonHelper::StringReplace(text, mark, mark + mark) + mark;
}

bool deliverRow(sqlite3_stmt* statement, SQLiteHandler::RowCallback callback, void* context) {
    std::vector<char*> values;
    std::vector<char*> names;
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column) {
        values.push_back(
            const_cast<char*>(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))));
        names.push_back(const_cast<char*>(sqlite3_column_name(statement, column)));
    }
    return callback(context, columns, values.data(), names.data()) == 0;
}

/// `sqlite3_exec`, which cannot bind, extended by one optional text parameter.
int run(sqlite3* connection, const std::string& sql, SQLiteHandler::RowCallback callback, void* context,
        const std::optional<std::string>& text) {
    if (!text) return sqlite3_exec(connection, sql.c_str(), callback, context, nullptr);

    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(connection, sql.c_str(), -1, &prepared, nullptr);
    const CHandle<sqlite3_stmt, sqlite3_finalize> owner(prepared);
    if (result != SQLITE_OK) return result;
    result = sqlite3_bind_text(prepared, 1, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    if (result != SQLITE_OK) return result;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        if (callback && !deliverRow(prepared, callback, context)) return SQLITE_ABORT;
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

}  // namespace

SQLiteHandler* SQLiteHandler::getInstance() {
    static auto* instance = new SQLiteHandler;
    return instance;
}

bool SQLiteHandler::openDB(const std::string& name, const std::string& password) {
    const bool writable = FileOperation::isFileExistInWRDir(name.c_str());
    return openPath(
        writable ? FileOperation::getPathInWRDir(name) : FileUtils::getInstance()->fullPathForFilename(name),
        password);
}

bool SQLiteHandler::openPath(const std::string& path, const std::string& password) {
    closeDB();
    // SQLite would take an empty path for a new temporary database.
    const int result = path.empty()
                           ? SQLITE_CANTOPEN
                           : sqlite3_open_v2(path.c_str(), &m_SqliteDB, SQLITE_OPEN_READWRITE, nullptr);
    if (result != SQLITE_OK) {
        console::log("open DB failed! error code = %d", result);
        closeDB();
        return false;
    }
    if (!password.empty() &&
        sqlite3_key(m_SqliteDB, password.data(), static_cast<int>(password.size())) != SQLITE_OK) {
        console::log("open DB failed! password error!");
        return false;
    }
    m_Password = password;
    return true;
}

void SQLiteHandler::closeDB() {
    closeDB(m_SqliteDB);
}

void SQLiteHandler::closeDB(sqlite3* connection) {
    if (connection == m_SqliteDB) m_SqliteDB = nullptr;
    sqlite3_close(connection);
}

bool SQLiteHandler::requireOpen() {
    if (!m_SqliteDB) console::log("please open a DB at least!");
    return m_SqliteDB != nullptr;
}

bool SQLiteHandler::runOrReport(const char* what, const std::string& statement, RowCallback callback,
                                void* context, const std::optional<std::string>& text) {
    if (!requireOpen()) return false;
    const int result = run(m_SqliteDB, statement, callback, context, text);
    if (result == SQLITE_OK) return true;
    console::log("%s error, error code:%d ，error msg:%s", what, result, sqlite3_errmsg(m_SqliteDB));
    return false;
}

bool SQLiteHandler::tableIsExist(const std::string& table) {
    if (!requireOpen()) return false;
    bool exists = false;
    const char* query = "SELECT count(type) FROM sqlite_master WHERE type='table' AND name =?";
    if (run(m_SqliteDB, query, isExisted, &exists, table) != SQLITE_OK) {
        console::log("sql exec error:%s", sqlite3_errmsg(m_SqliteDB));
    }
    return exists;
}

void SQLiteHandler::createTable(const std::string& statement, const std::string& table) {
    if (tableIsExist(table)) {
        console::log("try create table is already existed in this DB!");
    } else if (m_SqliteDB) {
        runOrReport("create table", statement);
    }
}

void SQLiteHandler::deleteTable(const std::string& table) {
    if (tableIsExist(table)) {
        runOrReport("drop table", "DROP TABLE " + quote(table, "\""));
    } else {
        console::log("try drop table is not existed in this DB!");
    }
}

int SQLiteHandler::getDataCount(const std::string& table) {
    int count = 0;
    runOrReport("exec a sql", "SELECT * FROM " + quote(table, "\""), loadRecordCount, &count);
    return count;
}

bool SQLiteHandler::execSQL(const std::string& statement, RowCallback callback,
                            const std::optional<std::string>& text) {
    return runOrReport("exec a sql", statement, callback, nullptr, text);
}

void SQLiteHandler::beginTransaction() {
    runOrReport("exec sql < beginTransaction >", "BEGIN TRANSACTION");
}

void SQLiteHandler::commitTransaction() {
    runOrReport("exec sql < commitTransaction >", "COMMIT");
}

void SQLiteHandler::rollbackTransaction() {
    runOrReport("exec sql < rollbackTransaction >", "ROLLBACK");
}

// Re-keying can neither add nor remove a key, so the content is exported to a file that takes over.
bool SQLiteHandler::encryptionDB(const std::string& password) {
    if (!requireOpen() || password == m_Password || !sqlite3_get_autocommit(m_SqliteDB)) return false;
    const std::string path = sqlite3_db_filename(m_SqliteDB, "main");
    const std::string copy = path + ".rekeyed";
    if (!FileUtils::writeFile(copy, "")) return false;

    const bool attached =
        execSQL("ATTACH DATABASE " + quote(copy, "'") + " AS rekeyed KEY ?", nullptr, password);
    const bool exported = attached && execSQL("SELECT sqlcipher_export('rekeyed')");
    const bool detached = attached && execSQL("DETACH DATABASE rekeyed");
    if (exported && detached && std::rename(copy.c_str(), path.c_str()) == 0) return openPath(path, password);
    FileUtils::removeFile(copy);
    return false;
}

int SQLiteHandler::readFromSQLite(void*, int columns, char** values, char** names) {
    for (int column = 0; column < columns; ++column) {
        console::log("%s: %s", names[column], values[column] ? values[column] : "NULL");
    }
    return 0;
}

int SQLiteHandler::isExisted(void* context, int, char** values, char**) {
    *static_cast<bool*>(context) = values[0][0] != '0';
    return 0;
}

int SQLiteHandler::loadRecordCount(void* context, int columns, char**, char**) {
    *static_cast<int*>(context) = columns;
    return 0;
}

}  // namespace Common
