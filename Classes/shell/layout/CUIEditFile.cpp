#include "shell/layout/CUIEdit.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "common/Json.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"

using namespace vorla;

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

struct Field {
    const char* key;
    float SEdtNode::*value;
    bool lenient = false;  ///< Reads as 0 when it is no number.
};

constexpr Field kFields[] = {{"px", &SEdtNode::px},       {"py", &SEdtNode::py}, {"rw", &SEdtNode::rw, true},
                             {"rh", &SEdtNode::rh, true}, {"sx", &SEdtNode::sx}, {"sy", &SEdtNode::sy},
                             {"ax", &SEdtNode::ax},       {"ay", &SEdtNode::ay}};

std::optional<SEdtNode> readEntry(const rapidjson::Value& object) {
    const auto& name = json::member(object, "name");
    if (!name.IsString()) return std::nullopt;
    SEdtNode entry;
    entry.name = json::text(name);
    for (const Field& field : kFields) {
        const auto& number = json::member(object, field.key);
        if (!number.IsNumber() && !field.lenient && object.HasMember(field.key)) return std::nullopt;
        entry.*field.value = number.IsNumber() ? number.GetFloat() : 0;
        if (!std::isfinite(entry.*field.value)) return std::nullopt;
    }
    return entry;
}

std::optional<SEdtGoup> readGroup(const rapidjson::Value& object) {
    const auto& name = json::member(object, "name");
    const auto& data = json::member(object, "data");
    if (!name.IsString() || !data.IsArray()) return std::nullopt;
    SEdtGoup group;
    group.name = json::text(name);
    for (const auto& element : data.GetArray()) {
        if (const auto entry = readEntry(element)) group.entries.push_back(*entry);
    }
    return group;
}

void startNamedObject(Writer& writer, const std::string& name) {
    writer.StartObject();
    writer.Key("name");
    writer.String(name.c_str());
}

void writeGroup(Writer& writer, const SEdtGoup& group) {
    startNamedObject(writer, group.name);
    writer.Key("data");
    writer.StartArray();
    for (const SEdtNode& entry : group.entries) {
        startNamedObject(writer, entry.name);
        for (const Field& field : kFields) {
            writer.Key(field.key);
            writer.Double(entry.*field.value);
        }
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
}

}  // namespace

void CUIEdit::loadEditableGroupsDate() {
    static bool loaded = false;
    if (loaded) return;

    std::optional<std::vector<SEdtGoup>> groups =
        readGroups(FileUtils::getInstance()->getStringFromFile("uiconfig"));
    if (!groups) return console::reportMissing("layout file", "uiconfig");
    std::ranges::move(*groups, std::back_inserter(m_vectorEdtGroups));
    loaded = true;
}

std::optional<std::vector<SEdtGoup>> CUIEdit::readGroups(const std::string& text) {
    rapidjson::Document document;
    json::parse(document, text);
    if (!document.IsObject()) {
        console::log("ffffffffffail");
        return std::nullopt;
    }
    const auto& list = json::member(document, "uiconfig");
    if (!list.IsArray()) return std::nullopt;
    std::vector<SEdtGoup> groups;
    for (const auto& element : list.GetArray()) {
        if (auto group = readGroup(element)) groups.push_back(std::move(*group));
    }
    return groups;
}

void CUIEdit::saveEditableGroupsDate() {
    rapidjson::StringBuffer text;
    Writer writer(text);
    writer.StartObject();
    writer.Key("uiconfig");
    writer.StartArray();
    for (SEdtGoup& group : m_vectorEdtGroups) {
        for (SEdtNode& entry : group.entries) convertUPointToSPoint(&entry);
        writeGroup(writer, group);
    }
    writer.EndArray();
    writer.EndObject();

    const bool written = FileUtils::writeFile(m_strUIConfigOutputPath, text.GetString());
    console::log(written ? "write prj uiconfig succeed" : "write prj uiconfig failed");
}
