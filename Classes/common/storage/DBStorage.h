#pragma once

#include <string>

#include "common/storage/SQLiteLocalData.h"
#include "common/storage/StorageInterface.h"

namespace Common {

/// Typed values in a database of their own, which is open for as long as the object lives.
///
/// A number that is missing, or stored as something else, reads as the default. A write under an
/// empty key is ignored.
class DBStorage final : public StorageInterface {
public:
    /// The file lies in the writable directory; without a name the values are kept in memory.
    explicit DBStorage(std::string fileName);

    int getIntData(std::string key, int defaultValue) override;
    void setIntData(std::string key, int value) override;
    float getFloatData(std::string key, float defaultValue) override;
    void setFloatData(std::string key, float value) override;
    std::string getStrData(std::string key) override;
    void setStrData(std::string key, std::string value) override;
    std::string getData(std::string key) override;

private:
    std::string m_Name = "save.db";  ///< The name the store goes by; no operation reads it.
    SQLiteLocalData m_Data;
};

}  // namespace Common
