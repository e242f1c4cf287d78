#include "game/PlayerRecords.h"

#include "common/DataPool.h"
#include "data/Data_Option.h"
#include "data/Data_PlayerInfo.h"
#include "data/Data_Stage.h"

Data_Option* optionRecord() {
    return dynamic_cast<Data_Option*>(Common::DataPool::GetInstance()->GetData("Data_Option"));
}

Data_PlayerInfo* playerRecord() {
    return dynamic_cast<Data_PlayerInfo*>(Common::DataPool::GetInstance()->GetData("Data_PlayerInfo"));
}

Data_Stage* stageRecord() {
    return dynamic_cast<Data_Stage*>(Common::DataPool::GetInstance()->GetData("Data_Stage"));
}

bool isTipSeen(const std::string& name) {
    return playerRecord()->m_Tips[name].GetValue() == 1;
}

void markTipSeen(const std::string& name) {
    playerRecord()->m_Tips[name] = 1;
    playerRecord()->SaveTips(name);
}
