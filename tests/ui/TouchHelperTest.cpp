/*
 * Checks which layers a tap reaches when another layer swallows touches, and that a change of
 * parent leaves a node in place on screen. The touch tests put a counting layer into the scene
 * first and the swallowing layer after it, step one frame, then compare the counts after each tap.
 * The last test sends no touches and works on the node tree and its world coordinates alone.
 */
#include "DevelopmentKit/SwallowTouchLayer.h"
#include "DevelopmentKit/TouchHelper.h"
#include "engine/scene/EventDispatcher.h"
#include "support/EngineTest.h"

using namespace vorla;

namespace {

/// A layer that counts the touches that reach it, anywhere.
struct Counter : Layer {
    bool init() override {
        addTouchListener({.swallow = false, .onBegan = [this](const Touch&) { return ++touches, true; }});
        return Layer::init();
    }
    int touches = 0;
};

class TouchHelperTest : public EngineTest {
protected:
    Counter* addCounter() {
        auto* counter = vorla::create<Counter>();
        m_Scene->addChild(counter);
        return counter;
    }
};

}  // namespace

TEST_F(TouchHelperTest, ASwallowingLayerKeepsTouchesFromWhatLiesBelowButNotFromItsOwnChildren) {
    Counter* below = addCounter();
    Layer* panel = Layer::create();
    m_Scene->addChild(panel);
    Vorla_AddTouchSwallow(panel);
    auto* child = vorla::create<Counter>();
    panel->addChild(child);
    step();
    tap({50, 50});
    EXPECT_EQ(below->touches, 0);
    EXPECT_EQ(child->touches, 1);
}

TEST_F(TouchHelperTest, ASwallowTouchLayerLetsOnlyTheTouchesInsideItPass) {
    Counter* below = addCounter();
    SwallowTouchLayer* window = SwallowTouchLayer::create(Size{100, 100});
    window->setPosition({50, 50});
    m_Scene->addChild(window);
    step();
    // The window is 100 wide and high from {50, 50}, so this tap falls in its middle and the one
    // at {10, 10} misses it.
    tap({100, 100});
    EXPECT_EQ(below->touches, 1) << "inside";
    tap({10, 10});
    // Still 1 from the first tap: the counts add up, so a second touch let through would make it
    // 2.
    EXPECT_EQ(below->touches, 1) << "outside";
}

TEST_F(TouchHelperTest, AMovedNodeStaysWhereItIsOnScreen) {
    struct Case {
        int zOrder;
        int expected;
    };
    // An order of -999 keeps the 3 that the node was added with, while 5 replaces it.
    for (const Case& move : {Case{-999, 3}, Case{5, 5}}) {
        Node* from = Node::create();
        from->setPosition({30, 40});
        from->setScale(2);
        Node* to = Node::create();
        to->setPosition({-10, 70});
        m_Scene->addChild(from);
        m_Scene->addChild(to);
        Node* node = Node::create();
        node->setPosition({5, 5});
        from->addChild(node, 3);
        // Read before the move, while the old parent still counts. With the scene at the origin,
        // {5, 5} under a parent at {30, 40} scaled by 2 shows at {40, 50}; under the new parent
        // that same point is {50, -20}.
        const Vec2 onScreen = node->convertToWorldSpace({});

        Vorla_SwitchParentNode(node, to, move.zOrder);
        EXPECT_EQ(node->getParent(), to);
        EXPECT_EQ(node->getLocalZOrder(), move.expected);
        EXPECT_FLOAT_EQ(node->convertToWorldSpace({}).x, onScreen.x);
        EXPECT_FLOAT_EQ(node->convertToWorldSpace({}).y, onScreen.y);
    }
}
