/*
 * Turns the text of a TMX map into a tree of nodes. The map's sizes are checked first, then the
 * tilesets are gathered in a table, and then each layer looks its tile numbers up in that table,
 * so the tilesets must be read before the layers. Every tile is resolved to a part of a picture
 * and a corner while loading, which leaves drawing a plain walk over a list. Object groups become
 * lists of named text values, turned into numbers only when asked for.
 */
#include "engine/scene/TileMap.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"

namespace vorla {
namespace {

// 1,048,576. It bounds the numbers read here and also the map's width and height in points.
constexpr int kLargestNumber = 1 << 20;

/// 0 for text that is no number, or one too large to be meant.
template <class Number>
Number toNumber(std::string_view text) {
    // Stays 0 when from_chars finds no number or one that does not fit the type. Leading spaces
    // are not skipped, while anything after the number is ignored, so "12px" gives 12.
    Number value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // A float that reads as NaN fails both comparisons and so gives 0 as well.
    return value >= -kLargestNumber && value <= kLargestNumber ? value : 0;
}

// A missing element or attribute has an empty value in pugixml and so reads as 0, which the
// callers reject as a size or a first number.
int intAttribute(pugi::xml_node element, const char* name) {
    return toNumber<int>(element.attribute(name).value());
}

/// A picture cut into tiles, numbered row by row from the top left.
struct Tileset {
    Handle<SpriteFrame> picture;
    Size tileSize;

    // Rows count down from the top but the part is measured from the picture's bottom left, hence
    // the flip. With 32-point tiles in a 64 by 64 picture, tile 3 is in column 1, row 1; its
    // bottom edge is 64 below the top, so the part starts at (32, 0).
    Rect partOf(int tile) const {
        // Rounding keeps a quotient such as 3.9999 from losing a column. At least one column is
        // assumed, or the next line would divide by zero.
        const int columns = std::max(static_cast<int>(picture->getSize().width / tileSize.width + 0.5f), 1);
        const Vec2 corner = tileSize.at(Vec2(tile % columns, tile / columns + 1));
        return {{corner.x, picture->getSize().height - corner.y}, tileSize};
    }
};

/// By the number of their first tile.
using Tilesets = std::map<int, Tileset, std::greater<>>;

class TileLayer : public Node {
public:
    // The tile keeps its own size, even where that differs from the cell's, and extends from the
    // cell's bottom left corner.
    void addTile(const Tileset& set, int tile, Vec2 corner) {
        m_Tiles.push_back({set.picture, set.partOf(tile), corner});
    }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color4B tint) override {
        for (const auto& [picture, part, corner] : m_Tiles) {
            picture->drawPart(renderer, transform, part, {corner, part.size},
                              vertexColor(tint, Blend::Normal));
        }
    }

private:
    struct Tile {
        Handle<SpriteFrame> picture;
        Rect part;
        Vec2 corner;
    };

    std::vector<Tile> m_Tiles;
};

Size tileSizeOf(pugi::xml_node element) {
    return Size(intAttribute(element, "tilewidth"), intAttribute(element, "tileheight"));
}

Tilesets readTilesets(pugi::xml_node map) {
    Tilesets sets;
    for (const pugi::xml_node set : map.children("tileset")) {
        const Size tileSize = tileSizeOf(set);
        const int first = intAttribute(set, "firstgid");
        // partOf divides by the tile size, and first numbers above 0 keep the "no tile" number
        // from matching a set.
        if (tileSize.width <= 0 || tileSize.height <= 0 || first <= 0) continue;
        sets[first] = {loadPicture(set.child("image").attribute("source").value(), PictureSource::File),
                       tileSize};
    }
    return sets;
}

/// The layer's data is a comma-separated list of tile numbers, row by row from the top; 0 is no tile.
TileLayer* readLayer(pugi::xml_node element, const Tilesets& sets, Size cell, int columns, int rows) {
    auto* layer = make<TileLayer>();
    layer->setName(element.attribute("name").value());
    layer->setContentSize({cell.width * columns, cell.height * rows});

    std::istringstream data(element.child_value("data"));
    std::string field;
    // Dividing the index needs a positive column count, which createWithXml has checked. Surplus
    // fields are ignored, and missing ones leave their cells empty. The line breaks between rows
    // are skipped here because toNumber does not skip them.
    for (int index = 0; index / columns < rows && std::getline(data >> std::ws, field, ','); ++index) {
        const int number = toNumber<int>(field);
        // The table is sorted from high to low, so this finds the largest first number that is not
        // above the tile's. With sets at 1 and 101, number 150 is tile 49 of the second and 100 is
        // tile 99 of the first; 0 finds none.
        const auto set = sets.lower_bound(number);
        if (set == sets.end()) continue;
        // Turns rows counted from the top into heights from the bottom: with 10 columns and 5
        // rows, index 23 is column 3 of row 2, and so is 2 cells up.
        layer->addTile(set->second, number - set->first,
                       cell.at(Vec2(index % columns, rows - 1 - index / columns)));
    }
    return layer;
}

std::vector<MapObject> readObjects(pugi::xml_node group) {
    std::vector<MapObject> objects;
    for (const pugi::xml_node element : group.children("object")) {
        MapObject& object = objects.emplace_back();
        for (const pugi::xml_node property : element.child("properties").children("property")) {
            // If a name occurs twice, the last value wins.
            object.properties[property.attribute("name").value()] = property.attribute("value").value();
        }
    }
    return objects;
}

}  // namespace

// Cuts off the fraction towards zero, so "2.9" gives 2 and "-2.9" gives -2.
int MapObject::getInt(const std::string& name) const {
    return static_cast<int>(getFloat(name));
}

float MapObject::getFloat(const std::string& name) const {
    const auto property = properties.find(name);
    return property == properties.end() ? 0 : toNumber<float>(property->second);
}

TileMap* TileMap::create(const std::string& file) {
    TileMap* map = createWithXml(FileUtils::getInstance()->getStringFromFile(file));
    if (!map) console::reportMissing("tile map", file);
    return map;
}

TileMap* TileMap::createWithXml(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return nullptr;
    const pugi::xml_node root = document.child("map");
    const Size cell = tileSizeOf(root);
    const int columns = intAttribute(root, "width");
    const int rows = intAttribute(root, "height");
    // Also turns away a document without a map element, since all four then read as 0.
    if (columns <= 0 || rows <= 0 || cell.width <= 0 || cell.height <= 0) return nullptr;
    if (cell.width * columns > kLargestNumber || cell.height * rows > kLargestNumber) return nullptr;

    auto* map = make<TileMap>();
    map->setContentSize({cell.width * columns, cell.height * rows});
    const Tilesets sets = readTilesets(root);
    for (const pugi::xml_node layer : root.children("layer"))
        map->addChild(readLayer(layer, sets, cell, columns, rows));
    for (const pugi::xml_node group : root.children("objectgroup")) {
        // A later group of the same name replaces an earlier one.
        map->m_ObjectGroups[group.attribute("name").value()] = readObjects(group);
    }
    return map;
}

// The pointer leads into the map's own storage, so it must not be used after the map is gone.
const std::vector<MapObject>* TileMap::getObjectGroup(const std::string& name) const {
    const auto group = m_ObjectGroups.find(name);
    return group == m_ObjectGroups.end() ? nullptr : &group->second;
}

}  // namespace vorla
