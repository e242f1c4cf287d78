/*
 * Hands out the pooled save records and keeps the tip flags, which the player record stores by
 * name.
 */
#include "game/PlayerRecords.h"

#include "common/DataPool.h"
#include "data/Data_Option.h"
#include "data/Data_PlayerInfo.h"
#include "data/Data_Stage.h"

Data_Option* optionRecord() {
    return Common::DataPool::get<Data_Option>();
}

Data_PlayerInfo* playerRecord() {
    return Common::DataPool::get<Data_PlayerInfo>();
}

Data_Stage* stageRecord() {
    return Common::DataPool::get<Data_Stage>();
}

bool isTipSeen(const std::string& name) {
    return playerRecord()->m_Tips[name].GetValue() == 1;
}

// Changes the flag in memory first, then saves the entry of this name.
void markTipSeen(const std::string& name) {
    playerRecord()->m_Tips[name] = 1;
    playerRecord()->SaveTips(name);
}
