#pragma once

#include <map>
#include <string>

#include "common/S_DataHeader.h"

namespace Common {

/// Records by name, in the byte-wise order of their names. Only `ReleaseData` ever deletes one.
class CDataPoolBase {
public:
    virtual ~CDataPoolBase() = default;

    virtual bool Save() { return true; }
    virtual bool Load() { return true; }

    /// False when the name is taken; the record then stays the caller's.
    virtual bool AddData(S_DataHeader* record, DataModifyCallback callback = nullptr);
    /// Null when there is no such record.
    virtual S_DataHeader* GetData(const std::string& name) { return FindDataByName(name); }
    S_DataHeader* FindDataByName(const std::string& name) const;
    /// Empties the pool, deleting the records that allow it.
    virtual void ReleaseData();

    virtual bool SubscribeDataModify(const std::string& name, DataModifyCallback callback);
    virtual bool DesubscribeDataModify(const std::string& name, DataModifyCallback callback);
    /// False for a null record.
    bool SubscribeDataModify(S_DataHeader* record, DataModifyCallback callback);
    bool DesubscribeDataModify(S_DataHeader* record, DataModifyCallback callback);

protected:
    std::map<std::string, S_DataHeader*> m_Records;
};

}  // namespace Common
