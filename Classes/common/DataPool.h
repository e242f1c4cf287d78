#pragma once

#include "common/CDataPoolBase.h"

namespace Common {

/// The process's persisted records. A record that fails to load or save is given its defaults.
class DataPool : public CDataPoolBase {
public:
    static DataPool* GetInstance();

    /// The record of that class, or null: `DataPool::get<Data_Stage>()`.
    template <class Record>
    static Record* get() {
        return dynamic_cast<Record*>(GetInstance()->GetData(Record::kName));
    }

    bool Load() override { return _Load(); }
    bool Save() override { return _Save(); }

    /// True once the launch has added and loaded the records.
    bool m_registered = false;

private:
    bool _Load() { return walk(&S_DataHeader::Load); }
    bool _Save() { return walk(&S_DataHeader::Save); }
    bool walk(bool (S_DataHeader::*operation)());
};

}  // namespace Common
