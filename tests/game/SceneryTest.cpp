#include <algorithm>

#include "common/VisibleRect.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/ParticleSystem.h"
#include "game/FreshGameTest.h"
#include "game/LevelTest.h"
#include "game/ZOrder.h"

using namespace vorla;

using SceneryTest = LevelTest;

// A bridge's cover rests above the chains, so that they pass under it, and sinks just below the balls that
// are about to reach it, so that a chain coming that way passes over it.
TEST_F(SceneryTest, ABridgeCoverSinksUnderTheBallsAboutToReachItAndRisesOnceTheyAreGone) {
    writePath("600,100;720,100;2,0;680,400;1,0;");
    start();
    ASSERT_EQ(game().m_BridgeCovers.size(), 1u);
    const Node& cover = *game().m_BridgeCovers[0];
    const int bridge = game().m_BridgeIndex[0];
    int sunk = 0;
    int resting = 0;
    for (int frame = 0; frame < 60 * 60 && gameState == GameState::Playing; ++frame) {
        step();
        const BallList& chain = game().m_LineBalls[0];
        const auto reaching = [&](const BallSprite* ball) {
            return ball->getBallDirect() == BallMoveDirection::Forward && ball->m_PointIndex >= bridge - 40 &&
                   ball->m_PointIndex <= bridge - 10;
        };
        const auto near = [&](const BallSprite* ball) {
            return ball->m_PointIndex >= bridge - 40 && ball->m_PointIndex <= bridge + 100;
        };
        if (std::ranges::any_of(chain, reaching)) {
            ++sunk;
            for (const BallSprite* ball : chain) {
                if (!reaching(ball)) continue;
                EXPECT_LT(cover.getLocalZOrder(), ball->getLocalZOrder()) << frame;
            }
        } else if (std::ranges::none_of(chain, near)) {
            ++resting;
            EXPECT_EQ(cover.getLocalZOrder(), z::kBridgeCover) << frame;
            for (const BallSprite* ball : chain) EXPECT_GT(cover.getLocalZOrder(), ball->getLocalZOrder());
        }
    }
    EXPECT_GT(sunk, 0);
    EXPECT_GT(resting, 0);
}

// Before play the route flashes along each path from where the balls come in to its end, two points a
// frame, each at least two sevenths of a ball beyond the last; play begins the frame after both have ended.
TEST_F(SceneryTest, TheRouteFlashRunsAlongEachPathTwoPointsAFrameAndThenPlayBegins) {
    std::string longer;
    for (int x = 0; x < 1300; x += 4) longer += format("%d,660;", x);
    for (int y = 660; y > 300; y -= 4) longer += format("1300,%d;", y);
    std::string shorter;
    for (int x = 0; x < 1300; x += 4) shorter += format("%d,100;", x);
    for (const bool twoPaths : {false, true}) {
        SCOPED_TRACE(twoPaths ? "two paths" : "one path");
        if (twoPaths) {
            ASSERT_TRUE(FileUtils::writeFile(m_Folder + "shuang.txt",
                                             shorter + "\n" + longer + "0,0;680,400;1,0;\n"));
            record().pathName = "shuang";
        }
        gameState = GameState::Over;
        Director::getInstance()->replaceScene(GameScene::createScene());
        step();
        ASSERT_EQ(gameState, GameState::RouteFlash);
        const std::vector<Polyline>& paths = game().m_LinePoints;
        ASSERT_EQ(paths.size(), twoPaths ? 2u : 1u);
        std::vector<Polyline> flashes(paths.size());
        std::vector<Handle<Node>> seen;  // Held, so that no later flash can take the place of an earlier one.
        for (int frame = 0; frame < 1000 && gameState == GameState::RouteFlash; ++frame) {
            step();
            std::vector<int> added(paths.size());
            for (Node* child : game().getChildren()) {
                if (child->getLocalZOrder() != z::kRouteFlash ||
                    std::ranges::count(seen, child, &Handle<Node>::get))
                    continue;
                seen.emplace_back(child);
                for (std::size_t path = 0; path < paths.size(); ++path) {
                    if (std::ranges::count(paths[path], child->getPosition()) == 0) continue;
                    flashes[path].push_back(child->getPosition());
                    ++added[path];
                }
            }
            for (const int count : added) EXPECT_TRUE(count == 0 || count == 2) << frame;
            EXPECT_GT(std::ranges::max(added), 0) << frame;
        }
        ASSERT_EQ(gameState, GameState::Playing);
        const float spacing = kBallSpacing / 3.5f;
        for (std::size_t path = 0; path < paths.size(); ++path) {
            ASSERT_GT(flashes[path].size(), 2u);
            // The lead-in's points are five apart.
            EXPECT_EQ(flashes[path].front(), paths[path][403]);
            // Measured straight across, which cuts the path's corners a little.
            for (std::size_t flash = 1; flash < flashes[path].size(); ++flash) {
                EXPECT_GT(flashes[path][flash].distance(flashes[path][flash - 1]), 0.85f * spacing) << flash;
                EXPECT_LT(flashes[path][flash].distance(flashes[path][flash - 1]), spacing + 5) << flash;
            }
            EXPECT_LT(flashes[path].back().distance(paths[path].back()), 2 * spacing + 5);
        }
    }
}

namespace {

using LevelSceneryTest = FreshGameTest;

}  // namespace

// Each of the six map backgrounds puts its main piece in its own corner of the design area, with the side
// pieces it has at the screen's edges, and its own weather.
TEST_F(LevelSceneryTest, EachBackgroundHasItsCornerItsSidePiecesAndItsWeather) {
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };
    const struct {
        int level;  ///< The first of its background.
        Corner corner;
        bool left, right;
        Vec2 weather;
    } backgrounds[] = {
        {1, TopLeft, true, true, VisibleRect::top()},
        {33, BottomRight, false, true, VisibleRect::center()},
        {65, TopLeft, true, true, VisibleRect::top()},
        {97, BottomLeft, true, false, VisibleRect::bottom()},
        {129, TopRight, true, true, VisibleRect::top()},
        {161, TopLeft, true, false, VisibleRect::top()},
    };
    for (const auto& [level, corner, left, right, weather] : backgrounds) {
        SCOPED_TRACE(level);
        const GameScene& game = Harness::goToLevel(level);
        const Vec2 c = VisibleRect::center();
        std::vector<const Node*> mains, sides, particles;
        for (const Node* child : game.getChildren()) {
            if (child->getLocalZOrder() == z::kMainScenery) mains.push_back(child);
            if (child->getLocalZOrder() == z::kSideScenery) sides.push_back(child);
            if (child->getLocalZOrder() == z::kWeather) particles.push_back(child);
        }
        ASSERT_EQ(mains.size(), 1u);
        const Rect main = mains[0]->getBoundingBox();
        const bool onLeft = corner == TopLeft || corner == BottomLeft;
        const bool onTop = corner == TopLeft || corner == TopRight;
        EXPECT_FLOAT_EQ(onLeft ? main.minX() : main.maxX(), c.x + (onLeft ? -682.5f : 682.5f));
        EXPECT_FLOAT_EQ(onTop ? main.maxY() : main.minY(), c.y + (onTop ? 384 : -384));

        std::vector<Vec2> expected;
        if (left) expected.push_back(c - Vec2{831.5f, 0});
        if (right) expected.push_back(c + Vec2{831.5f, 0});
        EXPECT_EQ(sides.size(), expected.size());
        for (std::size_t side = 0; side < std::min(sides.size(), expected.size()); ++side) {
            EXPECT_EQ(sides[side]->getPosition(), expected[side]);
            EXPECT_FLOAT_EQ(sides[side]->getAnchorPoint().x, expected[side].x < c.x ? 0 : 1);
        }
        ASSERT_EQ(particles.size(), 1u);
        EXPECT_EQ(particles[0]->getPosition(), weather);
    }
}

// Every coloured ball has its shadow a little lower and to the left; a ball that goes leaves none behind.
TEST_F(SceneryTest, ShadowsFollowOnlyTheBallsThatAreThere) {
    startWith("RYGBRYGBRYo");
    const auto shadowsShown = [] {
        int shown = 0;
        for (const Node* child : game().getChildren()) {
            if (child->getLocalZOrder() == z::kShadow && child->getPosition() != Vec2{-999, -999}) ++shown;
        }
        return shown;
    };
    step(12);
    EXPECT_EQ(shadowsShown(), 10);
    game().clearball(7, 9, 0, 0);
    step(2);
    EXPECT_EQ(shadowsShown(), 7);
    for (const BallSprite* ball : game().m_LineBalls[0]) {
        const bool shadowed = std::ranges::any_of(game().getChildren(), [&](const Node* child) {
            return child->getLocalZOrder() == z::kShadow &&
                   child->getPosition() == ball->getPosition() - Vec2{6, 6};
        });
        EXPECT_EQ(shadowed, !ball->m_IsThruster) << ball->getIndexPosInLine();
    }
}

// Up to four spots each have a base and the cannon stands on the first; five or more make a rail, with the
// cannon in the middle of it and no bases.
TEST_F(SceneryTest, FewSpotsHaveBasesAndManyMakeARailWithTheCannonInItsMiddle) {
    for (const char* trailer :
         {"900,400;300,400;700,400;500,400;4,0;", "1100,400;300,400;500,400;700,400;900,400;5,0;"}) {
        SCOPED_TRACE(trailer);
        writePath(trailer);
        start();
        const std::vector<Vec2>& spots = game().m_CannonSpots;
        const bool rail = spots.size() >= 5;
        const Vec2 cannon = rail ? (spots.front() + spots.back()) / 2 : spots.front();
        std::vector<Vec2> bases;
        int rails = 0;
        for (const Node* child : game().getChildren()) {
            if (child->getLocalZOrder() == z::kCannon && child != game().getPaotai())
                bases.push_back(child->getPosition());
            if (child->getLocalZOrder() == z::kRail) {
                ++rails;
                EXPECT_EQ(child->getPosition(), cannon);
            }
        }
        std::ranges::sort(bases, {}, &Vec2::x);
        EXPECT_EQ(bases, rail ? std::vector<Vec2>{} : spots);
        EXPECT_EQ(rails, rail ? 1 : 0);
        EXPECT_EQ(game().getPaotai()->getPosition(), cannon);
    }
}
