#include <webp/encode.h>

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "shell/SpriteFactory.h"
#include "shell/resources/ResourceCache.h"
#include "support/PackageTest.h"

using namespace vorla;
using namespace Common;

namespace {

class ResourceCacheTest : public PackageTest {
protected:
    /// Picture files of the package, of a point to a pixel, each as wide as it is high.
    void packPictures(std::initializer_list<std::pair<std::string, int>> pictures) {
        std::string densities;
        for (const auto& [name, side] : pictures) {
            densities += "1 " + name.substr(name.rfind('/') + 1) + "\n";
            const std::vector<std::uint8_t> pixels(4 * side * side, 128);
            std::uint8_t* encoded = nullptr;
            const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), side, side, 4 * side, &encoded);
            pack(name, std::string(reinterpret_cast<const char*>(encoded), size));
            WebPFree(encoded);
        }
        pack("densities.txt", densities);
    }

    /// An atlas without a texture, whose frames are as wide as they are high.
    static void addFrames(std::initializer_list<std::pair<std::string, int>> frames) {
        std::string text = "<plist><dict><key>frames</key><dict>";
        for (const auto& [name, side] : frames) {
            const std::string size =
                "<real>" + std::to_string(side) + "</real><real>" + std::to_string(side) + "</real>";
            text +=
                "<key>" + name + "</key><dict><key>rect</key><array><real>0</real><real>0</real>" + size +
                "</array><key>trim</key><array><real>0</real><real>0</real></array><key>size</key><array>" +
                size + "</array></dict>";
        }
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFrames(
            "frames.plist", text + "</dict></dict></plist>", nullptr));
    }
};

}  // namespace

TEST_F(ResourceCacheTest, ANameIsTypedByItsExtensionAndByWhichFilesExist) {
    for (const char* file : {"Waiting_#0.plist", "Waiting_#1.plist", "Maps_1.webp", "Maps_10.plist",
                             "ICON.PNG", "readme0.plist", "single.plist"})
        pack(file, "");
    struct Case {
        const char* name;
        ResourceType type;
    };
    constexpr Case kCases[] = {
        {"Waiting_#.plist", ResourceType::AtlasGroup},
        {"single.plist", ResourceType::Atlas},
        {"Maps_1.webp", ResourceType::Texture},
        {"ICON.PNG", ResourceType::Texture},
        {"Maps_1.plist", ResourceType::AtlasGroup},
        {"Maps_2.plist", ResourceType::Unknown},
        // A missing picture whose stem has numbered atlases is taken for their group.
        {"Maps_1.jpg", ResourceType::AtlasGroup},
        {"road%d.png", ResourceType::TextureGroup},
        {"road%d.plist", ResourceType::AtlasGroup},
        {"road%d.txt", ResourceType::Unknown},
        {"readme", ResourceType::AtlasGroup},
        {"notes", ResourceType::Unknown},
    };
    for (const Case& test : kCases)
        EXPECT_EQ(ResourceCache::GetResourceType(test.name), test.type) << test.name;
}

TEST_F(ResourceCacheTest, ARequestOfARegisteredNameCountsAtOnceAndKeepsTheFirstOwner) {
    for (const char* file : {"Waiting_#0.plist", "Waiting_#1.plist"}) pack(file, "");
    ResourceCache* cache = ResourceCache::GetInstance();
    ASSERT_TRUE(cache->AddResource("Waiting_#.plist", "home", false));
    EXPECT_EQ(cache->getRegistry().size(), 2u);
    step(3);
    EXPECT_EQ(cache->GetLoadedCount(), 2u) << "two atlases, each counted as it completes";

    ASSERT_TRUE(cache->AddResource("Waiting_#.plist", "map", false));
    EXPECT_EQ(cache->GetLoadedCount(), 4u);
    const CacheResourceInfo& member = cache->getRegistry().at("Waiting_#1.plist");
    EXPECT_EQ(member.firstCacheNode, "home");
    EXPECT_EQ(member.tryCacheTime, 1);

    cache->RemoveResource("Waiting_#.plist");
    EXPECT_FALSE(cache->IsCached("Waiting_#0.plist"));
    EXPECT_FALSE(cache->IsCached("Waiting_#1.plist"));
    EXPECT_FALSE(cache->AddResource("", "map", false));
    EXPECT_FALSE(cache->AddResource("missing.webp", "map", false));
}

TEST_F(ResourceCacheTest, ASinglePictureIsNamedForItsPackagedFile) {
    constexpr std::pair<const char*, const char*> kNames[] = {{"single/abc.png", "abc.webp"},
                                                              {"singlepot/a/b.jpg", "b.webp"},
                                                              {"abc", "abc"},
                                                              {"old.dir/abc", "abc"}};
    for (const auto& [name, file] : kNames) EXPECT_EQ(SpriteFactory::GenResName(name), file) << name;
}

// The screens ask for pictures by name: a loaded frame of that name, except under "single/" and
// "singlepot/", whose pictures are files of their own, packaged as ".webp".
TEST_F(ResourceCacheTest, ASpriteShowsItsFrameOrItsOwnPictureFile) {
    packPictures({{"single/abc.webp", 10},
                  {"single/abc.png", 12},
                  {"pot.webp", 14},
                  {"both.png", 16},
                  {"file.png", 18}});
    addFrames({{"single/abc.png", 3}, {"singlepot/x/pot.jpg", 4}, {"both.png", 5}});
    const SpriteFactory* sprites = SpriteFactory::GetInstance();
    struct Case {
        const char* name;
        bool convert;
        float side;
    };
    constexpr Case kCases[] = {
        {"single/abc.png", true, 10},  {"singlepot/x/pot.jpg", true, 14},
        {"single/abc.png", false, 12}, {"both.png", true, 5},
        {"file.png", true, 18},
    };
    for (const auto& [name, convert, side] : kCases) {
        const Sprite* sprite = convert ? sprites->CreateAuto(name) : sprites->Create(name, false);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->getContentSize(), Size(side, side)) << name << " " << convert;
    }
}
