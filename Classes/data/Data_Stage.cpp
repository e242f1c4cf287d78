/*
 * Keeps one record per stage in memory and copies it, value by value, to and from the key-value
 * store. A single table of six fields drives both saving and loading, so the two cannot disagree
 * about keys. Loading climbs from stage 0 to the first stage that cannot be read completely,
 * resets the rest, and then makes sure there is a stage to play.
 */
#include "data/Data_Stage.h"

#include "common/GameDataEncrytion.h"
#include "engine/core/Console.h"

using namespace vorla;
using Store = Common::GameDataEncrytion;

namespace {

struct StoredField {
    const char* suffix;
    Common::CSafeType<int> StageInfo::*member;

    // Stage 3 with the suffix "_best" gives "stage_info_3_best". Progress already stored is found
    // only as long as this form stays the same.
    std::string key(int index) const { return format("stage_info_%d%s", index, suffix); }
};

constexpr StoredField kFields[] = {
    {"", &StageInfo::stageID},   {"_played", &StageInfo::played},
    {"_open", &StageInfo::open}, {"_stars", &StageInfo::stars},
    {"_best", &StageInfo::best}, {"_straightlose", &StageInfo::straightlose},
};

}  // namespace

Data_Stage::Data_Stage() : S_DataHeader(kName) {
    for (int index = 0; index < m_StageCount; ++index) m_StageInfos.try_emplace(index);
}

void Data_Stage::Init() {
    console::log("Data_Stage::Init");
    InitStageInfo(0);
    SaveStageInfo(0);
}

StageInfo Data_Stage::GetStageInfo(int index) const {
    return m_StageInfos.contains(index) ? m_StageInfos.at(index) : StageInfo{};
}

void Data_Stage::SetStageInfo(const StageInfo& info) {
    const int index = info.stageID.GetValue();
    if (!m_StageInfos.contains(index)) return;
    m_StageInfos.at(index) = info;
    SaveStageInfo(index);
}

void Data_Stage::SaveStageInfo(int index) {
    if (!m_StageInfos.contains(index)) return;
    // Needs a name: an unnamed Batch would be destroyed at once, before the loop writes anything.
    const Store::Batch batch;
    for (const StoredField& field : kFields)
        Store::saveField(field.key(index), m_StageInfos.at(index).*field.member);
}

void Data_Stage::SaveStageInfo() {
    const Store::Batch batch;
    for (int index = 0; index < m_StageCount; ++index) SaveStageInfo(index);
}

bool Data_Stage::LoadStageInfo(int index) {
    // Filled apart from the real record, so that a stage with only some of its values stored does
    // not leave a half-read mixture in the map.
    StageInfo stored{.loaded = true};
    for (const StoredField& field : kFields) {
        if (!Store::loadField(field.key(index), stored.*field.member)) return false;
    }
    m_StageInfos.at(index) = stored;
    return true;
}

bool Data_Stage::LoadStageInfo() {
    int index = 0;
    while (index < m_StageCount && LoadStageInfo(index)) ++index;
    if (index < m_StageCount) console::log("LoadStageInfo Break");
    // If stage 10 cannot be read, stages 10 to 183 are reset, even when later ones are stored.
    for (; index < m_StageCount; ++index) InitStageInfo(index);
    // Also needed after a first launch, because `Init` stores stage 0 without opening it.
    repairOpenStage();
    return true;
}

// Unless every stage is won, there must be one to play next.
void Data_Stage::repairOpenStage() {
    StageInfo* firstLocked = nullptr;
    // The map runs in index order, so the stage remembered is the lowest locked one. With stages 0
    // to 4 won and the others closed, stage 5 opens, in memory only.
    for (auto& [index, stage] : m_StageInfos) {
        if (stage.played.GetValue() != 0) continue;
        if (stage.open.GetValue() == 1) return;
        if (stage.open.GetValue() == 0 && !firstLocked) firstLocked = &stage;
    }
    if (firstLocked) firstLocked->open.SetValue(1);
}

void Data_Stage::InitStageInfo(int index) {
    m_StageInfos.at(index) = {.stageID = index, .loaded = true};
}

void Data_Stage::InitStageInfo() {
    for (int index = 0; index < m_StageCount; ++index) InitStageInfo(index);
    m_StageInfos.at(0).open.SetValue(1);
}

void Data_Stage::TestStateInfo(int index) {
    m_StageInfos.at(index) = {
        .open = 1, .played = 1, .stars = 3, .stageID = index, .best = 1000, .loaded = true};
}

int Data_Stage::GetTotalScore(int index) const {
    if (!m_StageInfos.contains(index)) return 0;
    int total = 0;
    for (int stage = 0; stage <= index; ++stage) total += m_StageInfos.at(stage).best.GetValue();
    return total;
}

int Data_Stage::GetTotalStar() const {
    int total = 0;
    for (const auto& [index, stage] : m_StageInfos) total += stage.stars.GetValue();
    return total;
}
