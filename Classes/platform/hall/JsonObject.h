/*
 * Builds JSON objects from short lists of names and values, either as a new document or as
 * additions to an existing one.
 */
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

/// Writing the flat objects that the hall reads.
namespace hall {

inline constexpr char kGameType[] = "VORLA";
inline constexpr int kGameId = 8000441;

struct Member {
    const char* name;  ///< A literal: it is not copied.
    std::variant<std::int64_t, std::string> value;
};

// `object` must already be a JSON object. Names are not compared, so a repeated one is added a
// second time.
inline void append(rapidjson::Document& object, std::initializer_list<Member> members) {
    auto& allocator = object.GetAllocator();
    for (const Member& member : members) {
        // The held type decides the form: an integer becomes a JSON number, and a string is copied
        // into the document's allocator, so the list may be temporary.
        std::visit(
            [&](const auto& value) { object.AddMember(rapidjson::StringRef(member.name), value, allocator); },
            member.value);
    }
}

inline rapidjson::Document object(std::initializer_list<Member> members) {
    rapidjson::Document document(rapidjson::kObjectType);
    append(document, members);
    return document;
}

}  // namespace hall
