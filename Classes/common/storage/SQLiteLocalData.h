#pragma once

#include <memory>
#include <string>

namespace Common {

/// One table of text keys and text values, on a connection of its own. No lock is held between calls.
///
/// A failure is only logged: the read gives an empty text, and the write is lost.
class SQLiteLocalData {
public:
    /// The file lies in the writable directory; without a name the table is kept in memory.
    explicit SQLiteLocalData(std::string fileName);
    ~SQLiteLocalData();

    /// Opens the database and creates the table, unless that has been tried since the last `free`.
    void init();
    void free();

    void setItem(const std::string& key, const std::string& value);
    /// Empty when there is no such key.
    std::string getItem(const std::string& key);
    void removeItem(const std::string& key);

    void createTable();
    void createTable(const std::string& statement);

private:
    struct Connection;

    std::string m_FileName;
    std::unique_ptr<Connection> m_Connection;  ///< Null unless initialised.
};

}  // namespace Common
