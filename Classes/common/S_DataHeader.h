#pragma once

#include <list>
#include <string>

namespace Common {

class S_DataHeader;

using DataModifyCallback = void (*)(const std::string& name, S_DataHeader* record);

/// Base of the named, persisted records that the `DataPool` holds.
class S_DataHeader {
public:
    explicit S_DataHeader(std::string name = "S_DataHeader") : m_Name(std::move(name)) {}
    virtual ~S_DataHeader() = default;

    virtual const std::string& GetName() const { return m_Name; }

    virtual bool Save() = 0;
    /// False when the values could not be read; the pool then calls `Init`.
    virtual bool Load() = 0;
    /// Gives the record its default values.
    virtual void Init() = 0;
    /// True allows the pool to delete the record.
    virtual bool Release() = 0;

    /// Tells the subscribers, in the order in which they subscribed.
    virtual void Modify() {
        // A copy, since a callback may unsubscribe.
        for (const DataModifyCallback callback : std::list(m_Callbacks)) {
            if (callback) callback(m_Name, this);
        }
    }

private:
    friend class CDataPoolBase;

    std::list<DataModifyCallback> m_Callbacks;
    std::string m_Name;
};

}  // namespace Common
