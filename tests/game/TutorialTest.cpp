#include <gtest/gtest.h>

#include <algorithm>

#include "common/VisibleRect.h"
#include "engine/scene/Sprite.h"
#include "game/FreshGameTest.h"
#include "game/GameScene.h"
#include "game/LevelTest.h"
#include "game/PlayerRecords.h"
#include "game/UIGameLayer.h"
#include "game/UIGameLayerGuide.h"

using namespace vorla;

namespace {

struct Screen {
    Size size;
    std::uint32_t seed;  ///< Decides the colours, and so which pair the tutorial picks.
};

/// The packaged first level on a new player's save, on the screens that players have.
class TutorialTest : public testing::WithParamInterface<Screen>, public FreshGameTest {
protected:
    TutorialTest() : FreshGameTest({.seed = GetParam().seed, .size = GetParam().size}) {}
};

/// The box that a picture of the overlay covers at its given place, anchor and scale.
Rect boxOf(const std::string& frame, Vec2 position, Vec2 anchor, Vec2 scale = {1, 1}) {
    const Size size = Sprite::createWithSpriteFrameName(frame)->getContentSize();
    const Size scaled{size.width * scale.x, size.height * scale.y};
    return {position - scaled.at(anchor), scaled};
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin) && outer.contains(inner.at({1, 1}));
}

bool meets(const Rect& box, Vec2 centre, float radius) {
    const Vec2 nearest{std::clamp(centre.x, box.minX(), box.maxX()),
                       std::clamp(centre.y, box.minY(), box.maxY())};
    return nearest.distance(centre) < radius;
}

TEST_P(TutorialTest, TheHandAndItsWordsAreOnScreenAndClearOfTheHole) {
    GameScene& game = Harness::goToLevel(1);
    UIGameLayerGuide* guide = nullptr;
    Harness::stepUntil("the tutorial", [&] {
        guide = dynamic_cast<UIGameLayerGuide*>(game.m_GameLayer->getChildByTag(UIGameLayer::kGuideTag));
        return guide != nullptr;
    });

    // The hand moves up by 30 from its start and back; the words stretch to 1.2 of their height.
    const Vec2 centre = guide->getHoleCenter();
    Rect hand = boxOf("Gameguide_hand.png", centre - Vec2{0, 30}, {0.229f, 1});
    hand.size.height += 30;
    const Rect words = boxOf("Gameguide_click.png", centre + Vec2{0, 75}, {0.5f, 0.5f}, {1, 1.2f});

    const Rect screen = VisibleRect::getVisibleRect();
    EXPECT_TRUE(holds(screen, hand)) << "the hand is cut off";
    EXPECT_TRUE(holds(screen, words)) << "the words are cut off";

    // The opening swallows a ball; its rim of spikes may lie under the edges of the pictures.
    const Vec2 end = game.m_LinePoints[0].back();
    EXPECT_FALSE(meets(hand, end, kBallSpacing)) << "the hand covers the hole";
    EXPECT_FALSE(meets(words, end, kBallSpacing)) << "the words cover the hole";

    // The hand may touch the pair it points at, but no ball of the chain beyond them.
    constexpr float kReach = kBallSpacing / 2 + kBallSpacing;
    for (const BallList& chain : game.m_LineBalls) {
        for (const BallSprite* ball : chain) {
            const Vec2 at = ball->getPosition();
            if (at.distance(centre) > kReach) {
                EXPECT_FALSE(meets(hand, at, kBallSpacing / 2))
                    << "the hand covers a ball at " << at.x << "," << at.y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialTest,
                         testing::Values(Screen{{1280, 720}, 1}, Screen{{1920, 1080}, 2},
                                         Screen{{2340, 1080}, 3}, Screen{{1280, 720}, 4}));

}  // namespace

// The overlay lets through only a touch that begins in its hole, and closes only for one that also ends
// there: that one fires. A touch that leaves the hole still aims, but fires nothing.
class TutorialTouchTest : public LevelTest {};

TEST_F(TutorialTouchTest, OnlyATouchThatBeginsInTheHoleReachesTheGameAndOnlyOneThatEndsThereFires) {
    Level::swi[0] = record();
    scene_num = 1;
    start();
    step(180);
    const auto guide = [] { return game().m_GameLayer->getChildByTag(UIGameLayer::kGuideTag); };
    ASSERT_NE(guide(), nullptr);
    const Vec2 hole = dynamic_cast<UIGameLayerGuide&>(*guide()).getHoleCenter();
    const Vec2 right = hole + Vec2{90, 0};
    const Vec2 left = hole - Vec2{90, 0};

    const struct {
        const char* name;
        Vec2 from, to;
        bool aims, fires;
    } touches[] = {
        {"outside to outside", right, left, false, false},
        {"outside into the hole", right, hole, false, false},
        {"out of the hole", hole, left, true, false},
        {"inside the hole", hole, hole + Vec2{10, 10}, true, true},
    };
    Node& cannon = *game().getPaotai();
    for (const auto& [name, from, to, aims, fires] : touches) {
        SCOPED_TRACE(name);
        cannon.setRotation(0);
        drag(from, to);
        step(2);
        EXPECT_FLOAT_EQ(cannon.getRotation(), aims ? rotationTowards(to - cannon.getPosition()) : 0);
        EXPECT_EQ(game().m_ShotBalls.size(), fires ? 1u : 0u);
        EXPECT_EQ(guide() != nullptr, !fires);
        EXPECT_EQ(game().getNewPlayerGuide(), !fires);
    }
}

// A new player's first level opens the tutorial at the first pair of one colour from the seventh ball on,
// with the cannon loaded in that colour.
TEST_F(TutorialTouchTest, TheTutorialPointsAtTheFirstPairBeyondTheSixthBallWithTheCannonInItsColour) {
    Level::swi[0] = record();
    scene_num = 1;
    start();
    // Pairs at the third and at the seventh ball, before the rush ends.
    constexpr int kColours[] = {1, 2, 3, 3, 1, 2, 4, 4, 1, 2};
    const BallList& chain = game().m_LineBalls[0];
    for (int frame = 0; frame < 600 && chain.size() < std::size(kColours); ++frame) step();
    ASSERT_GE(chain.size(), std::size(kColours));
    ASSERT_FALSE(game().getNewPlayerGuide());
    for (std::size_t index = 0; index < chain.size(); ++index)
        chain[index]->changeFrameName(index < std::size(kColours) ? kColours[index] : 1 + index % 2);

    step(180);
    const auto* guide =
        dynamic_cast<UIGameLayerGuide*>(game().m_GameLayer->getChildByTag(UIGameLayer::kGuideTag));
    ASSERT_NE(guide, nullptr);
    const Vec2 between = (chain[6]->getPosition() + chain[7]->getPosition()) / 2;
    EXPECT_LT(guide->getHoleCenter().distance(between), 0.01f);
    EXPECT_EQ(game().m_GunBalls[0]->getIndexColor(), 4);
}

TEST_F(TutorialTouchTest, APlayerWhoHasSeenTheTutorialPlaysTheFirstLevelWithout) {
    markTipSeen("game");
    Level::swi[0] = record();
    scene_num = 1;
    start();
    step(180);
    EXPECT_EQ(game().m_GameLayer->getChildByTag(UIGameLayer::kGuideTag), nullptr);
    EXPECT_FALSE(game().getNewPlayerGuide());
    const Vec2 before = ball(0)->getPosition();
    step(60);
    EXPECT_NE(ball(0)->getPosition(), before) << "the chain is not held";
}
