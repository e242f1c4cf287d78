/*
 * Reads property lists through pugixml, where a dictionary is a flat run of keys, each followed by
 * its value. The nodes point into the caller's document and are valid only while it lives.
 */
#include "engine/io/PropertyList.h"

#include <cmath>

namespace vorla::plist {

pugi::xml_node parse(pugi::xml_document& document, std::string_view text) {
    if (!document.load_buffer(text.data(), text.size())) return {};
    return document.child("plist").child("dict");
}

pugi::xml_node find(pugi::xml_node dictionary, std::string_view key) {
    for (const pugi::xml_node entry : dictionary.children("key")) {
        if (key == entry.child_value()) return entry.next_sibling();
    }
    return {};
}

std::vector<float> numbers(pugi::xml_node array) {
    constexpr double kLargest = 1e6;
    std::vector<float> values;
    for (const pugi::xml_node element : array.children()) {
        const double value = element.text().as_double();
        // NaN fails the comparison as well and becomes 0, so the later elements keep their
        // positions.
        values.push_back(std::abs(value) <= kLargest ? static_cast<float>(value) : 0);
    }
    return values;
}

}  // namespace vorla::plist
