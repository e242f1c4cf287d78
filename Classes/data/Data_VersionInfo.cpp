/*
 * Holds the data version as one string under one key; a first setup writes "1.0" at once.
 */
#include "data/Data_VersionInfo.h"

#include "common/GameDataEncrytion.h"

using Store = Common::GameDataEncrytion;

namespace {

constexpr char kVersion[] = "Version";

}  // namespace

bool Data_VersionInfo::Save() {
    SaveVersion();
    return true;
}

void Data_VersionInfo::Init() {
    m_Version = "1.0";
    Save();
}

bool Data_VersionInfo::LoadVersion() {
    const auto [version, found] = Store::GetInstance()->GetStringData(kVersion);
    // When nothing is stored, `m_Version` keeps its value and only the result tells.
    if (found) m_Version = version;
    return found;
}

void Data_VersionInfo::SaveVersion() {
    Store::GetInstance()->SaveStringData(kVersion, m_Version);
}
