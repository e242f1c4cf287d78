#include "common/DataPool.h"

#include "common/GameDataEncrytion.h"

namespace Common {

DataPool* DataPool::GetInstance() {
    static auto* const mySelf = new DataPool;
    return mySelf;
}

bool DataPool::walk(bool (S_DataHeader::*operation)()) {
    // A first launch writes every default; together they cost one write.
    const GameDataEncrytion::Batch batch;
    for (const auto& [name, record] : m_Records) {
        if (!(record->*operation)()) record->Init();
    }
    return true;
}

}  // namespace Common
