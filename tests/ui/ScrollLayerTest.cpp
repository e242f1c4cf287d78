#include "engine/scene/EventDispatcher.h"
#include "support/EngineTest.h"
#include "ui/ScrollLayer.h"

using namespace vorla;

namespace {

constexpr float kFrame = 1.0f / 60;

/// A strip ten screens wide, scrolled to its middle.
class ScrollLayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Layer = ScrollLayer::create();
        m_Layer->setContentSize({10 * kScreen.width, kScreen.height});
        m_Layer->setDirection(ScrollLayer::Direction::Horizontal);
        m_Layer->setPositionX(-5 * kScreen.width);
        m_Scene->addChild(m_Layer);
        step();
    }

    /// A finger that rests for some frames and then moves by `distance` and lets go at once.
    static void swipe(float distance, int framesHeld, float fromX = 100) {
        EventDispatcher& input = *EventDispatcher::getInstance();
        input.dispatchTouch(TouchPhase::Began, {fromX, 100});
        step(framesHeld);
        input.dispatchTouch(TouchPhase::Moved, {fromX + distance, 100});
        input.dispatchTouch(TouchPhase::Ended, {fromX + distance, 100});
    }

    /// How far the layer glides in the next frame.
    float nextGlide() const {
        const float before = m_Layer->getPositionX();
        step();
        return m_Layer->getPositionX() - before;
    }

    ScrollLayer* m_Layer = nullptr;
};

}  // namespace

TEST_F(ScrollLayerTest, AQuickSwipeFlingsAtItsSpeedAndNoLessThanAThousand) {
    struct Case {
        float distance;
        int framesHeld;
        float glide;  ///< In the first frame after the finger lets go.
    };
    const Case cases[] = {
        {100, 12, 1000 * kFrame},    // 500 a second, raised to the slowest fling.
        {400, 12, 2000 * kFrame},    // 2000 a second.
        {-400, 12, -2000 * kFrame},  // The same to the left.
        {50, 0, 50},                 // Within one frame: it counts as lasting that frame.
        {6, 1, 0},                   // Too short.
        {100, 24, 0},                // Too slow: 0.4 seconds.
    };
    for (const Case& swiped : cases) {
        SCOPED_TRACE(testing::Message() << swiped.distance << " in " << swiped.framesHeld << " frames");
        m_Layer->setPositionX(-5 * kScreen.width);
        const float start = m_Layer->getPositionX();
        swipe(swiped.distance, swiped.framesHeld);
        EXPECT_FLOAT_EQ(m_Layer->getPositionX(), start + swiped.distance) << "the layer follows the finger";
        EXPECT_NEAR(nextGlide(), swiped.glide, 0.01f);
        step(10 * 60);
        EXPECT_FLOAT_EQ(nextGlide(), 0) << "a fling runs down";
    }
}

TEST_F(ScrollLayerTest, AFlingStopsAtTheEndOrAtTheNextTouch) {
    const float end = kScreen.width - m_Layer->getContentSize().width;
    m_Layer->setPositionX(end + 50);
    swipe(-40, 1);
    step(60);
    EXPECT_FLOAT_EQ(m_Layer->getPositionX(), end);

    swipe(400, 12);
    step(2);
    EventDispatcher::getInstance()->dispatchTouch(TouchPhase::Began, {100, 100});
    EXPECT_FLOAT_EQ(nextGlide(), 0);
}

TEST_F(ScrollLayerTest, WithoutADirectionNothingMoves) {
    m_Layer->setDirection(ScrollLayer::Direction::None);
    const float start = m_Layer->getPositionX();
    swipe(100, 1);
    step(60);
    EXPECT_FLOAT_EQ(m_Layer->getPositionX(), start);
}
