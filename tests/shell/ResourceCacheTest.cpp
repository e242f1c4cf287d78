#include "shell/SpriteFactory.h"
#include "shell/resources/ResourceCache.h"
#include "support/PackageTest.h"

using namespace vorla;
using namespace Common;

using ResourceCacheTest = PackageTest;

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
