/*
 * Draws small scenes offscreen and reads back single pixels to check transforms, draw order,
 * blending, stencils and progress shapes. Tests put nodes under m_Scene, and at() draws the scene
 * anew before it reads a pixel, so a change to a node shows in the very next check. The last test
 * draws nothing: it asks a texture which columns of its image are opaque.
 */
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "offscreen/OffscreenView.h"
#include "support/EngineTest.h"

using namespace vorla;

namespace {

constexpr Color3B kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class DrawingTest : public EngineTest {
protected:
    std::unique_ptr<View> makeView() override { return std::make_unique<OffscreenView>(kScreen); }

    /// A square of one colour, on a texture of its own.
    static Sprite* square(Color3B color, float side, Vec2 position = {100, 100}) {
        Sprite* sprite = Sprite::create();
        // One pixel at a scale of 1/side pixels per unit covers side units: with side 40, 1 /
        // (1/40) = 40.
        sprite->initWithTexture(make<Texture>(Image{1, 1, {color.r, color.g, color.b, 255}}, 1 / side));
        sprite->setPosition(position);
        return sprite;
    }

    static Color3B at(float x, float y) {
        Director::getInstance()->draw();
        // The cast holds because makeView above supplies an OffscreenView.
        return static_cast<OffscreenView*>(Director::getInstance()->getView())->colorAt({x, y});
    }
};

TEST_F(DrawingTest, AChildFollowsItsParentsClockwiseTurnAndScale) {
    Sprite* parent = square(kRed, 20);
    parent->addChild(square(kGreen, 10, {10, 40}));
    parent->setRotation(90);
    parent->setScale(2);
    m_Scene->addChild(parent);
    // The parent is 20 * 2 = 40 wide, so it covers 80 to 120 and 117 is red only if it was scaled.
    // The child's centre lies (0, 30) from the parent's, which doubles to (0, 60) and turns
    // clockwise to (60, 0): it covers 150 to 170 by 90 to 110. Without the turn it would lie at
    // (100, 160).
    EXPECT_EQ(at(117, 100), kRed);
    EXPECT_EQ(at(167, 107), kGreen);
    EXPECT_EQ(at(100, 160), color::kBlack);
}

TEST_F(DrawingTest, BatchingNeverChangesWhatLiesOnTop) {
    Sprite* first = square(kRed, 40);
    // Sharing the frame means sharing the texture, so this sprite could join the batch of the
    // first.
    Sprite* last = Sprite::createWithSpriteFrame(first->getSpriteFrame());
    m_Scene->addChild(first);
    m_Scene->addChild(square(kBlue, 40));
    m_Scene->addChild(last);
    last->setPosition(20, 20);
    EXPECT_EQ(at(100, 100), kBlue);
    // At (20, 20) the last sprite does not touch the blue one, so both red sprites can go out
    // together: two calls for three sprites.
    EXPECT_EQ(Director::getInstance()->getRenderer().getDrawCalls(), 2);

    // Now it overlaps the blue one and has to be drawn after it, although its texture matches the
    // first.
    last->setPosition(100, 100);
    EXPECT_EQ(at(100, 100), kRed);
    last->setLocalZOrder(-1);
    EXPECT_EQ(at(100, 100), kBlue);
}

TEST_F(DrawingTest, BlendsNormallyAndAdditively) {
    Sprite* top = square(kGreen, 40);
    m_Scene->addChild(square(kRed, 40));
    m_Scene->addChild(top);
    top->setOpacity(128);
    // Opacity 128 / 255 is about 0.502, so red keeps 255 * 0.498 = 127 and green adds 128.
    // Additive blending leaves the red beneath at 255.
    EXPECT_NEAR(at(100, 100).r, 127, 1);
    EXPECT_NEAR(at(100, 100).g, 128, 1);
    top->setBlend(Blend::Additive);
    EXPECT_EQ(at(100, 100).r, 255);
    EXPECT_NEAR(at(100, 100).g, 128, 1);
}

TEST_F(DrawingTest, AnInvertedStencilCutsAHoleAndSparesLaterNodes) {
    DrawNode* hole = DrawNode::create();
    hole->drawPolygon(std::vector<Vec2>{{50, 50}, {150, 50}, {150, 150}, {50, 150}}, {});
    ClippingNode* mask = ClippingNode::create();
    mask->setStencil(hole);
    mask->setInverted(true);
    mask->addChild(LayerColor::create({0, 0, 255, 255}));
    m_Scene->addChild(mask);
    m_Scene->addChild(square(kRed, 10));
    // The inverted stencil shows the blue layer outside the polygon and nothing inside it. The red
    // square was added after the mask and lies within the hole, so it appears only if the stencil
    // no longer applies.
    EXPECT_EQ(at(20, 20), kBlue);
    EXPECT_EQ(at(70, 70), color::kBlack);
    EXPECT_EQ(at(100, 100), kRed);
}

TEST_F(DrawingTest, ProgressTimersSweepClockwiseAndGrowFromTheirMidpoint) {
    ProgressTimer* timer = ProgressTimer::create(square(kRed, 100));
    timer->setPosition(100, 100);
    timer->setPercentage(30);
    m_Scene->addChild(timer);
    // The timer covers 50 to 150, and 30 percent is 108 degrees clockwise from the top. The points
    // lie at 45, about 96, 143 and 315 degrees, so the first two are red and the others black.
    EXPECT_EQ(at(145, 145), kRed);
    EXPECT_EQ(at(145, 95), kRed);
    EXPECT_EQ(at(130, 60), color::kBlack);
    EXPECT_EQ(at(70, 130), color::kBlack);

    timer->setType(ProgressTimer::Type::Bar);
    timer->setMidpoint(anchor::kLeft);
    timer->setBarChangeRate({1, 0});
    // Growing only in width from the left edge, 30 percent of 100 reaches from 50 to 80. So 77 is
    // red even near the top, and 83 is black.
    EXPECT_EQ(at(77, 145), kRed);
    EXPECT_EQ(at(83, 100), color::kBlack);
}

}  // namespace

// A tiled strip hides what lies under these columns, so a column that lets anything through must not count.
TEST_F(DrawingTest, OnlyColumnsOpaqueFromTopToBottomCountAsOpaque) {
    constexpr std::uint8_t o = 255, h = 254, t = 0;  // opaque, nearly opaque, transparent
    const struct {
        const char* name;
        std::vector<std::uint8_t> alphas;  ///< Three rows of six.
        // The expected run of columns, in pixels. The third case has two opaque columns before the
        // gap and three after it, and the three are wanted.
        Rect columns;
    } cases[] = {
        {"all opaque", {o, o, o, o, o, o, o, o, o, o, o, o, o, o, o, o, o, o}, {0, 0, 6, 3}},
        {"soft edges", {h, o, o, o, o, t, h, o, o, o, o, t, h, o, o, o, o, t}, {1, 0, 4, 3}},
        {"a gap in the last row", {o, o, o, o, o, o, o, o, o, o, o, o, o, o, h, o, o, o}, {3, 0, 3, 3}},
        {"no column opaque throughout", {o, o, o, t, t, t, t, t, t, o, o, o, o, o, o, o, o, o}, {}},
    };
    for (const auto& [name, alphas, columns] : cases) {
        SCOPED_TRACE(name);
        Image image{6, 3, {}};
        for (const std::uint8_t alpha : alphas) image.pixels.insert(image.pixels.end(), {0, 0, 0, alpha});
        const Rect found = make<Texture>(image, 1.0f)->getOpaqueColumns();
        EXPECT_EQ(found.origin, columns.origin);
        EXPECT_EQ(found.size, columns.size);
    }
}
