/*
 * Builds the property list as an XML tree, in which each dictionary entry is a key element
 * followed by its value element, and turns it into text on request.
 */
#include "tools/bake/Plist.h"

#include <sstream>

namespace bake {

// With 8 digits, a third is written as 0.33333333.
constexpr int kSignificantDigits = 8;

pugi::xml_node Plist::Dictionary::add(const std::string& key, const char* type) {
    m_Node.append_child("key").text().set(key.c_str());
    // The value must directly follow its key, because their order alone pairs them.
    return m_Node.append_child(type);
}

Plist::Dictionary Plist::Dictionary::addDictionary(const std::string& key) {
    return Dictionary(add(key, "dict"));
}

void Plist::Dictionary::addText(const std::string& key, const std::string& text) {
    add(key, "string").text().set(text.c_str());
}

void Plist::Dictionary::addNumbers(const std::string& key, const std::vector<double>& numbers) {
    pugi::xml_node array = add(key, "array");
    for (const double number : numbers) array.append_child("real").text().set(number, kSignificantDigits);
}

Plist::Plist() {
    pugi::xml_node plist = m_Document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    // `root` relies on this being the first child of the document element.
    plist.append_child("dict");
}

std::string Plist::text() const {
    std::ostringstream output;
    m_Document.save(output, "");
    return output.str();
}

}  // namespace bake
