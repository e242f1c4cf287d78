#pragma once

#include <rapidjson/document.h>

#include <string>

/// Reading JSON whose shape is not trusted.
namespace json {

/// Parses without recursion, so that no nesting exhausts the stack. The document is null after an error.
inline bool parse(rapidjson::Document& document, const std::string& text) {
    document.SetNull();
    return !document.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError();
}

/// The null value when there is no such member, or no object.
inline const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
    static const rapidjson::Value null;
    if (!object.IsObject()) return null;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? null : found->value;
}

inline std::string text(const rapidjson::Value& value, const std::string& fallback = {}) {
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : fallback;
}

}  // namespace json
