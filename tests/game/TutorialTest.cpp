#include <gtest/gtest.h>

#include <algorithm>

#include "common/VisibleRect.h"
#include "engine/scene/Sprite.h"
#include "game/FreshGameTest.h"
#include "game/GameScene.h"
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
