#include "common/GameCommonConfig.h"

#include <rapidjson/document.h>

#include "common/Logger.h"
#include "engine/io/FileUtils.h"

namespace Common {
namespace {

const rapidjson::Value* memberOf(const rapidjson::Value* object, const char* name) {
    if (!object || !object->IsObject()) return nullptr;
    const auto member = object->FindMember(name);
    return member == object->MemberEnd() ? nullptr : &member->value;
}

/// False unless the group has the member, and with the type `Stored`.
template <class Stored>
bool readMember(const rapidjson::Value* group, const char* name, auto& field) {
    const rapidjson::Value* value = memberOf(group, name);
    if (!value || !value->Is<Stored>()) return false;
    field = value->Get<Stored>();
    return true;
}

}  // namespace

const GameCommonConfig* GameCommonConfig::GetInstance() {
    static auto* const m_Instance = new GameCommonConfig;
    return m_Instance->isValid ? m_Instance : nullptr;
}

GameCommonConfig::GameCommonConfig() {
    rapidjson::Document root;
    root.Parse(vorla::FileUtils::getInstance()->getStringFromFile("game_info_config.json"));
    if (root.HasParseError()) {
        Logger::log_error("get json data err! error code = %d", 1);
        return;
    }

    const rapidjson::Value* tag = memberOf(&root, "GameTag");
    const rapidjson::Value* resolution = memberOf(&root, "DesignResolution");
    const rapidjson::Value* debug = memberOf(&root, "Debug");
    isValid = readMember<std::string>(tag, "Name", gameName) && readMember<std::string>(tag, "ID", gameID) &&
              readMember<std::string>(tag, "Version", gameVersion) &&
              readMember<int>(resolution, "Width", designWidth) &&
              readMember<int>(resolution, "Height", designHeight) &&
              readMember<bool>(debug, "DebugMode", debugMode) &&
              readMember<bool>(debug, "DebugInfo", debugInfo) &&
              readMember<std::string>(debug, "DeviceID", deviceID);
}

}  // namespace Common
