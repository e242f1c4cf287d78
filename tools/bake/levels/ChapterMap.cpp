/*
 * Builds the chapter screen's map as an XML document in memory and returns its text. The painted
 * tiles come first, with a tileset for each image and a single layer that lists them in order. Two
 * object groups follow, one for the chapter buttons and one for the coming-soon sign, and their
 * objects carry position and data as named properties.
 */
#include "tools/bake/levels/ChapterMap.h"

#include <pugixml.hpp>
#include <sstream>

namespace bake {
namespace {

constexpr int kTiles = 18;
constexpr int kTileWidth = 544;
constexpr int kTileHeight = 768;

/// The game places an object by the top left corner of a square cell of this side.
constexpr float kCell = 128;

// A pugixml node is a handle, so passing it by value still changes the document.
void setTileSize(pugi::xml_node node) {
    node.append_attribute("tilewidth") = kTileWidth;
    node.append_attribute("tileheight") = kTileHeight;
}

void setTileCounts(pugi::xml_node node) {
    node.append_attribute("width") = kTiles;
    node.append_attribute("height") = 1;
}

pugi::xml_node addNamed(pugi::xml_node parent, const char* element, const std::string& name) {
    pugi::xml_node node = parent.append_child(element);
    node.append_attribute("name") = name.c_str();
    return node;
}

void addTiles(pugi::xml_node map) {
    std::string row;
    for (int tile = 1; tile <= kTiles; ++tile) {
        const std::string name = "Maps_" + std::to_string(tile);
        pugi::xml_node tileset = addNamed(map, "tileset", name);
        // Each tileset holds one tile, so its first global id is the tile's own number, and the
        // row 1,2,3 and so on shows the images from left to right.
        tileset.append_attribute("firstgid") = tile;
        setTileSize(tileset);
        tileset.append_child("image").append_attribute("source") = (name + ".webp").c_str();
        if (tile > 1) row += ',';
        row += std::to_string(tile);
    }
    pugi::xml_node layer = addNamed(map, "layer", "road");
    setTileCounts(layer);
    pugi::xml_node data = layer.append_child("data");
    data.append_attribute("encoding") = "csv";
    data.text() = row.c_str();
}

// The type of the value picks pugixml's overload, so whole numbers and fractions are both written
// as numbers.
void addProperty(pugi::xml_node properties, const char* name, auto value) {
    addNamed(properties, "property", name).append_attribute("value") = value;
}

/// Returns the new object's properties.
pugi::xml_node addObject(pugi::xml_node group, Vec2 centre) {
    pugi::xml_node properties = group.append_child("object").append_child("properties");
    // Moves from the centre to the cell's corner: a centre at 300 is stored as 236.
    addProperty(properties, "posX", centre.x - kCell / 2);
    addProperty(properties, "posY", centre.y - kCell / 2);
    return properties;
}

}  // namespace

std::string chapterMapText(const Campaign& campaign) {
    pugi::xml_document document;
    pugi::xml_node map = document.append_child("map");
    map.append_attribute("version") = "1.0";
    map.append_attribute("orientation") = "orthogonal";
    setTileCounts(map);
    setTileSize(map);
    addTiles(map);

    const pugi::xml_node chapters = addNamed(map, "objectgroup", "chapter");
    for (const Chapter& chapter : campaign.chapters) {
        const pugi::xml_node properties = addObject(chapters, chapter.button);
        addProperty(properties, "chapter", chapter.number);
        addProperty(properties, "levelNum", chapter.levelCount);
        addProperty(properties, "bgMap", chapter.world);
    }
    addObject(addNamed(map, "objectgroup", "comingsoon"), campaign.comingSoon);

    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace bake
