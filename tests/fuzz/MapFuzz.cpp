// The chapter map, and the chapter objects that the map screen reads from it.

#include "FuzzInput.h"
#include "engine/scene/TileMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::scratchFolder();
    vorla::Handle<vorla::TileMap> map = vorla::TileMap::createWithXml(fuzz::text(data, size));
    if (map) {
        if (const auto* chapters = map->getObjectGroup("chapter")) {
            for (const vorla::MapObject& chapter : *chapters) {
                chapter.getInt("chapter");
                chapter.getFloat("levelNum");
            }
        }
    }
    vorla::drainAutoreleasePool();
    return 0;
}
