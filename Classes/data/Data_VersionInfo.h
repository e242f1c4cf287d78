#pragma once

#include <string>

#include "common/S_DataHeader.h"

/// The version of the saved data, written on the first launch.
class Data_VersionInfo : public Common::S_DataHeader {
public:
    static constexpr char kName[] = "Data_VersionInfo";

    Data_VersionInfo() : S_DataHeader(kName) {}

    bool Save() override;
    bool Load() override { return LoadVersion(); }
    void Init() override;
    bool Release() override { return true; }

    bool LoadVersion();
    void SaveVersion();

    std::string m_Version;
};
