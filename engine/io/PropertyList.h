#pragma once

#include <pugixml.hpp>
#include <string_view>
#include <vector>

/// Reading XML property lists, for the engine's own loaders.
namespace vorla::plist {

/// Parses the text into `document` and gives its root dictionary; an empty node if there is none.
pugi::xml_node parse(pugi::xml_document& document, std::string_view text);

/// The value under a key; an empty node if there is none.
pugi::xml_node find(pugi::xml_node dictionary, std::string_view key);

/// The elements of an array of numbers. None is infinite or absurdly large.
std::vector<float> numbers(pugi::xml_node array);

}  // namespace vorla::plist
