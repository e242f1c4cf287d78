#include <algorithm>
#include <array>
#include <functional>

#include "data/Globals.h"
#include "game/LevelTest.h"
#include "game/PlayerRecords.h"

using namespace vorla;

namespace {

/// The path of `LevelTest` has this many points in its file, and its first one is (0, 100).
constexpr std::size_t kFilePoints = 325 + 140 + 301;

class PathFileTest : public LevelTest {
protected:
    /// Builds the level's scene, which reads the path file, and stops there.
    static GameScene& load() {
        GameScene::createScene();
        return game();
    }
};

TEST_F(PathFileTest, TheListedLevelsSitTwentyPointsHigher) {
    constexpr std::array kRaised{2,  3,  4,   5,   6,   7,   8,   9,   10,  11,  12,  14,  15, 18,
                                 21, 22, 24,  25,  26,  28,  29,  33,  35,  37,  40,  41,  42, 46,
                                 47, 48, 49,  50,  52,  53,  57,  58,  59,  60,  61,  62,  63, 64,
                                 67, 69, 71,  72,  75,  76,  79,  82,  84,  88,  89,  92,  93, 97,
                                 98, 99, 101, 103, 107, 108, 111, 113, 114, 116, 117, 118, 119};
    const ArmsData test = record();
    for (int level = 1; level <= 184; ++level) {
        scene_num = level;
        record() = test;
        const float raise = std::ranges::count(kRaised, level) ? 20 : 0;
        const GameScene& scene = load();
        // The first point of the file, behind the hidden lead-in, and the cannon's spot (680, 400).
        EXPECT_EQ(scene.m_LinePoints.at(0).at(450), (Vec2{0, 768 - 100 + raise})) << "level " << level;
        EXPECT_EQ(scene.m_CannonSpots.at(0), (Vec2{680, 768 - 400 + raise})) << "level " << level;
        step();
    }
}

TEST_F(PathFileTest, TheTrailerIsTakenOffThePathAndGivesEachPointItsRole) {
    struct Case {
        const char* what;
        const char* trailer;
        int boss;
        std::function<Polyline(const GameScene&)> read;
        Polyline expected;  ///< Screen points: y is 768 less the file's.
    };
    const auto bridges = [](const GameScene& scene) { return scene.m_BridgePoints; };
    const auto roadBlock = [](const GameScene& scene) {
        return scene.hasRoadBlock() ? Polyline{scene.m_RoadBlock[0], scene.m_RoadBlock[1]} : Polyline{};
    };
    const auto bossTrack = [](const GameScene& scene) { return scene.m_BossTrack; };
    const Case cases[] = {
        {"no bridge", "680,400;1,0;", 0, bridges, {}},
        {"a bridge count of 0", "0,0;680,400;1,0;", 0, bridges, {}},
        {"a bridge, in the reverse of the file's order",
         "600,100;720,100;2,0;680,400;1,0;",
         0,
         bridges,
         {{720, 668}, {600, 668}}},
        {"a road block, upper end first",
         "900,250;900,500;680,400;1,2;",
         0,
         roadBlock,
         {{900, 268}, {900, 518}}},
        {"a road block, lower end first",
         "900,500;900,250;680,400;1,2;",
         0,
         roadBlock,
         {{900, 268}, {900, 518}}},
        // The third point taken, which is the first in the file, gives the height.
        {"a boss track out of order",
         "1000,300;300,200;680,250;680,560;1,3;",
         1,
         bossTrack,
         {{300, 468}, {680, 468}, {1000, 468}}},
    };
    for (const auto& [what, trailer, boss, read, expected] : cases) {
        SCOPED_TRACE(what);
        record().bossID = boss;
        writePath(trailer);
        const GameScene& scene = load();
        EXPECT_EQ(read(scene), expected);
        // Every trailer point is off the path, whose last point is that of the file.
        ASSERT_EQ(scene.m_LinePoints.at(0).size(), 450 + kFilePoints);
        EXPECT_EQ(scene.m_LinePoints[0].back(), (Vec2{100, 768 - 660}));
        step();
    }
}

TEST_F(PathFileTest, TheNumberOfSpotsDecidesHowTheCannonMovesAndWhetherTheMoveHintShows) {
    struct Case {
        const char* trailer;
        bool tipSeen;
        CannonMode mode;
        float hintX;  ///< Over the second spot from the left; 0 for none.
    };
    for (const auto& [trailer, tipSeen, mode, hintX] : {
             Case{"680,400;1,0;", false, CannonMode::Turning, 0},
             Case{"680,400;300,400;2,0;", false, CannonMode::Turning, 680},
             Case{"900,400;300,400;700,400;500,400;4,0;", false, CannonMode::Turning, 500},
             Case{"1100,400;300,400;500,400;700,400;900,400;5,0;", false, CannonMode::Rail, 0},
             Case{"300,400;680,400;2,0;", true, CannonMode::Turning, 0},
         }) {
        SCOPED_TRACE(trailer);
        if (tipSeen) markTipSeen("paotai");
        writePath(trailer);
        const GameScene& scene = load();
        EXPECT_EQ(scene.m_CannonMode, mode);
        EXPECT_TRUE(std::ranges::is_sorted(scene.m_CannonSpots, {}, &Vec2::x));
        const Node* arrow = scene.getChildByName("GameBattlescence_arrow");
        EXPECT_EQ(arrow ? arrow->getPositionX() : 0, hintX);
        EXPECT_EQ(scene.getChildByName("GameBattleScence_movehere_text") != nullptr, hintX != 0);
        step();
    }
}

/// A window wider than the paths' space, as on a long phone.
class WidePathFileTest : public PathFileTest {
protected:
    std::unique_ptr<View> makeView() override { return std::make_unique<View>("test", Size{1600, 768}); }
};

TEST_F(WidePathFileTest, PathsAreCentredOnAWiderScreen) {
    const GameScene& scene = load();
    EXPECT_EQ(scene.m_LinePoints.at(0).at(450), (Vec2{117, 668}));
    EXPECT_EQ(scene.m_CannonSpots.at(0), (Vec2{680 + 117, 368}));
}

}  // namespace
