#include "data/Level.h"
#include "shell/SceneFlow.h"
#include "support/PackageTest.h"

using namespace vorla;

namespace {

using Names = std::vector<std::string>;

/// The package is empty, so the loader names every resource that it asks for in a line of the log.
class SceneFlowTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        console::setSink([this](console::Level, std::string_view line) {
            constexpr std::string_view kFailed = "loaded res failed:";
            if (line.starts_with(kFailed)) m_Requested.emplace_back(line.substr(kFailed.size()));
        });
    }

    void TearDown() override {
        console::setSink({});
        PackageTest::TearDown();
    }

    /// What a switch asks for from `first` on, which opens the screen's own list.
    Names requestedBy(Scene* transfer, const std::string& first) {
        m_Requested.clear();
        Director::getInstance()->replaceScene(transfer);
        step();
        const auto start = std::ranges::find(m_Requested, first);
        return {start, m_Requested.end()};
    }

    Names m_Requested;
};

}  // namespace

TEST_F(SceneFlowTest, ALevelLoadsTheSceneryOfItsBackgroundOrOfItsBoss) {
    const Names effects = {"Battery_fire_above_#.plist",
                           "Battery_fire_below_#.plist",
                           "endboom#.plist",
                           "boomboomboom#.plist",
                           "daojuqiu#.plist",
                           "bianshen#.plist",
                           "effect_endfire_#.plist",
                           "effect_battery_fire_#.plist",
                           "game_ball_#.plist",
                           "redballboom#.plist",
                           "yellowballboom#.plist",
                           "greenballboom#.plist",
                           "blueballboom#.plist",
                           "purpleballboom#.plist"};
    struct Case {
        int boss;
        int background;
        Names scenery;
    };
    const Case kCases[] = {
        {0, 1, {"road_bg1.webp", "bg1.webp", "bg1_2.webp", "bg1_l.webp", "bg1_r.webp"}},
        {0, 2, {"road_bg2.webp", "bg2.webp", "bg2_2.webp", "bg2_r.webp"}},
        {0, 4, {"road_bg4.webp", "bg4.webp", "bg4_2.webp", "bg4_l.webp"}},
        {0, 7, {"road_bg7.webp", "bg7.webp", "bg7_2.webp"}},
        // The backgrounds follow the boss's map, and only the boss's own atlas its number.
        {2, 1, {"bossRoad_bg1.webp", "bossbg1.webp", "bossbgtree_1.webp", "boss2_#.plist"}},
        {3, 1, {"bossRoad_bg0.webp", "bossbg0.webp", "bossbgtree_0.webp", "boss3_#.plist"}},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(testing::Message() << "boss " << test.boss << ", background " << test.background);
        Level::swi[0].bossID = test.boss;
        Level::getInstance()->m_MapChapterInfo = {{.chapter = 1, .levelNum = 10, .bgMap = test.background}};
        Names expected = effects;
        for (const std::string& picture : test.scenery) expected.push_back("GameBattleScence_" + picture);
        if (test.boss)
            expected.insert(expected.end(), {"effect_boss1_bulletlight_#.plist", "effect_bossfire_#.plist"});
        EXPECT_EQ(requestedBy(GoToGameScene(1), effects.front()), expected);
    }
}

TEST_F(SceneFlowTest, TheMapLoadsBothBossesAndEighteenMaps) {
    Names expected = {"GameBattleScence_boss1_#.plist", "GameBattleScence_boss2_#.plist"};
    for (int map = 1; map <= 18; ++map) expected.push_back("Maps_" + std::to_string(map) + ".webp");
    EXPECT_EQ(requestedBy(GoToMapScene(), expected.front()), expected);
}

TEST_F(SceneFlowTest, TheFirstLoadingBringsTheSharedAndPermanentResourcesOnce) {
    const Names permanent = {"Gamedigit_Total_#.plist", "Waiting_#.plist", "GameBattleScence_blackmask.webp"};
    EXPECT_EQ(requestedBy(GoToHomeScene(), "AutoCommon.plist"),
              (Names{"AutoCommon.plist", permanent[0], permanent[1], permanent[2]}));
    // The shared group never registered, so the next loading asks for all of it again.
    EXPECT_EQ(requestedBy(GoToHomeScene(), "AutoCommon.plist"),
              (Names{"AutoCommon.plist", permanent[0], permanent[1], permanent[2]}));
}

TEST_F(SceneFlowTest, AFullScreenAdIsDueAtEveryThirdPanelUpToLevel18AndThenAtEverySecond) {
    constexpr std::pair<int, bool> kPanels[] = {{5, false}, {5, false}, {5, true},   {20, false}, {20, true},
                                                {5, false}, {20, true}, {18, false}, {18, false}, {18, true}};
    for (const auto& [level, due] : kPanels) EXPECT_EQ(checkShowFullAd(level), due) << "level " << level;
}

TEST_F(SceneFlowTest, OnlyTheThreeScreensAreBuiltByName) {
    for (const char* name : {"uihomescene", "GameScene ", "HelloWorld", ""})
        EXPECT_EQ(mySceneFactory(name), nullptr) << name;
}
