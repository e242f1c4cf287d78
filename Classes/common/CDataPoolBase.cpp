#include "common/CDataPoolBase.h"

namespace Common {

bool CDataPoolBase::AddData(S_DataHeader* record, DataModifyCallback callback) {
    if (!record || !m_Records.emplace(record->GetName(), record).second) return false;
    return !callback || SubscribeDataModify(record, callback);
}

S_DataHeader* CDataPoolBase::FindDataByName(const std::string& name) const {
    const auto entry = m_Records.find(name);
    return entry == m_Records.end() ? nullptr : entry->second;
}

void CDataPoolBase::ReleaseData() {
    for (const auto& [name, record] : m_Records) {
        if (record->Release()) delete record;
    }
    m_Records.clear();
}

bool CDataPoolBase::SubscribeDataModify(const std::string& name, DataModifyCallback callback) {
    return SubscribeDataModify(FindDataByName(name), callback);
}

bool CDataPoolBase::DesubscribeDataModify(const std::string& name, DataModifyCallback callback) {
    return DesubscribeDataModify(FindDataByName(name), callback);
}

bool CDataPoolBase::SubscribeDataModify(S_DataHeader* record, DataModifyCallback callback) {
    if (record) record->m_Callbacks.push_back(callback);
    return record != nullptr;
}

bool CDataPoolBase::DesubscribeDataModify(S_DataHeader* record, DataModifyCallback callback) {
    if (record) record->m_Callbacks.remove(callback);
    return record != nullptr;
}

}  // namespace Common
