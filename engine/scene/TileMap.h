#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace vorla {

/// An object of a tile map, known by its custom properties. A missing or unreadable one reads as 0.
struct MapObject {
    std::map<std::string, std::string> properties;

    int getInt(const std::string& name) const;
    float getFloat(const std::string& name) const;
};

/// An orthogonal TMX map whose lengths are points. Each tile layer is a child that draws its own tiles.
class TileMap : public Node {
public:
    /// Null, and reported, if the file is missing or damaged.
    static TileMap* create(const std::string& file);
    /// Null if the text is no map.
    static TileMap* createWithXml(std::string_view xml);

    /// Both are null when the map has nothing of that name.
    Node* getLayer(std::string_view name) const { return getChildByName(name); }
    const std::vector<MapObject>* getObjectGroup(const std::string& name) const;

private:
    std::map<std::string, std::vector<MapObject>> m_ObjectGroups;
};

}  // namespace vorla
