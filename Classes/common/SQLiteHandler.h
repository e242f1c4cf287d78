#pragma once

#include <optional>
#include <string>

struct sqlite3;

namespace Common {

/// The process's one shared SQLite connection. Opening a database closes the one before it.
/// Failures go to the console log. Main thread only.
class SQLiteHandler {
public:
    /// Gets a row's values as texts, null for NULL, and ends the statement by returning non-zero.
    using RowCallback = int (*)(void* context, int columns, char** values, char** names);

    static SQLiteHandler* getInstance();

    /// Prefers the copy in the writable directory, and never creates a file. A wrong password only
    /// shows later, as failing statements.
    bool openDB(const std::string& name, const std::string& password);
    void closeDB();
    void closeDB(sqlite3* connection);

    bool tableIsExist(const std::string& table);
    void createTable(const std::string& statement, const std::string& table);
    void deleteTable(const std::string& table);
    /// The number of *columns* of the table's rows; 0 when it has none.
    int getDataCount(const std::string& table);

    /// False when the statement fails. `text`, if given, is bound to the statement's one parameter.
    bool execSQL(const std::string& statement, RowCallback callback = nullptr,
                 const std::optional<std::string>& text = std::nullopt);

    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction();

    /// Rewrite the open database under another password, or none. True only when the file changed.
    bool encryptionDB(const std::string& password);
    bool decryptionDB() { return encryptionDB(""); }

    static int readFromSQLite(void* context, int columns, char** values, char** names);

    /// Access by key is not offered by this handler: these do nothing.
    bool R2WRDB(const std::string& /*name*/) { return true; }
    void getDataInfo(const std::string& /*table*/, void* /*target*/) {}
    void setValue(const std::string& /*table*/, const std::string& /*key*/, const std::string&) {}
    void setValue(const std::string& /*table*/, const std::string& /*key*/, int) {}
    void setValue(const std::string& /*table*/, const std::string& /*key*/, float) {}
    std::string getStringValue(const std::string& /*table*/, const std::string& /*key*/) { return ""; }
    int getIntValue(const std::string& /*table*/, const std::string& /*key*/) { return 0; }
    float getFloatValue(const std::string& /*table*/, const std::string& /*key*/) { return 0; }

private:
    SQLiteHandler() = default;

    bool openPath(const std::string& path, const std::string& password);
    static bool requireOpen();
    /// Runs a statement and reports a failure as "<what> error, ...".
    static bool runOrReport(const char* what, const std::string& statement, RowCallback callback = nullptr,
                            void* context = nullptr, const std::optional<std::string>& text = std::nullopt);
    static int isExisted(void* context, int columns, char** values, char** names);
    static int loadRecordCount(void* context, int columns, char** values, char** names);

    static inline sqlite3* m_SqliteDB = nullptr;
    std::string m_Password;
};

}  // namespace Common
