#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace bake {

/// Builds an XML property list whose root is a dictionary.
class Plist {
public:
    /// A view of one dictionary; it is good for as long as its Plist.
    class Dictionary {
    public:
        explicit Dictionary(pugi::xml_node node) : m_Node(node) {}

        Dictionary addDictionary(const std::string& key);
        void addText(const std::string& key, const std::string& text);
        void addNumbers(const std::string& key, const std::vector<double>& numbers);

    private:
        pugi::xml_node add(const std::string& key, const char* type);

        pugi::xml_node m_Node;
    };

    Plist();

    Dictionary root() { return Dictionary(m_Document.document_element().first_child()); }
    std::string text() const;

private:
    pugi::xml_document m_Document;
};

}  // namespace bake
