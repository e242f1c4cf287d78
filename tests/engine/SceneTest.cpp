/*
 * Drives a scene with made-up touches and frame steps, and checks what game code builds on: who
 * hears a touch, when actions finish, and how long a node lives that leaves during its own
 * callback. Nodes go under m_Scene, and tap, drag and step move the scene on. Handlers note what
 * they hear in local variables, which the test reads afterwards.
 */
#include "engine/core/Console.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "support/EngineTest.h"

using namespace vorla;

namespace {

class SceneTest : public EngineTest {
protected:
    Node* addNode(int zOrder = 0) {
        Node* node = Node::create();
        m_Scene->addChild(node, zOrder);
        return node;
    }
};

TEST_F(SceneTest, TouchesGoFrontToBackAndSwallowingIsReadAfterTheHandler) {
    std::string heard;
    TouchListener* middle = nullptr;
    addNode(3)->addTouchListener({.onBegan = [&](const Touch&) { return heard += "front ", true; }});
    addNode(1)->addTouchListener({.onBegan = [&](const Touch&) { return heard += "back ", true; }});
    // The handler uses middle, which is assigned only when addTouchListener returns, so it is
    // captured by reference. It sets swallow during the call: the touch at 150 stops here, the one
    // at 50 goes on to the back.
    middle = addNode(2)->addTouchListener({.onBegan = [&](const Touch& touch) {
        middle->swallow = touch.location.x > 100;
        heard += "middle ";
        return true;
    }});
    tap({150, 0});
    tap({50, 0});
    EXPECT_EQ(heard, "front middle front middle back ");
}

TEST_F(SceneTest, ANodeThatRemovesItselfLivesUntilItsCallEnds) {
    // Weak references do not keep the nodes alive, so the last check can tell that they are gone.
    const Weak<Node> byTouch = addNode(), byAction = addNode(), byTimer = addNode();
    int survived = 0;
    const auto leave = [&](Node* node) {
        node->removeFromParent();
        // Reads the node after its removal, which works only if something still holds it for the
        // length of the call.
        survived += node->getParent() == nullptr;
    };
    step();
    byTouch->addTouchListener({.onBegan = [&](const Touch&) { return leave(byTouch), true; },
                               .onEnded = [](const Touch&) { FAIL() << "heard after leaving"; }});
    byAction->runAction(
        act::sequence(act::call([&] { leave(byAction); }), act::call([] { FAIL() << "ran on"; })));
    byTimer->schedule("leave", 0, [&](float) { leave(byTimer); });
    // The node leaves when the touch begins, so its onEnded must stay silent when the same tap
    // lifts.
    tap({});
    step();
    EXPECT_EQ(survived, 3);
    EXPECT_FALSE(byTouch || byAction || byTimer);
}

TEST_F(SceneTest, ActionsEndOnTimeAndExactlyOnTarget) {
    Node* node = addNode();
    node->setScale(4);
    node->runAction(act::sequence(act::delay(0.11f), act::together(act::scaleTo(0.14f, 1, ease::backOut),
                                                                   act::moveTo(0.1f, {0.1f, 33.3f}))));
    // 0.11 + 0.14 s is 0.25 s, or fifteen steps of a sixtieth: after fourteen the scale is still
    // on its way.
    step(14);
    EXPECT_NE(node->getScale(), 1);
    step();
    // Exact comparison is meant: the last step must land on the target itself, not on a rounded
    // value near it.
    EXPECT_EQ(node->getScale(), 1);
    EXPECT_EQ(node->getPosition(), Vec2(0.1f, 33.3f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SceneTest, AButtonAnswersOnlyATouchThatLiftsOnIt) {
    int clicks = 0;
    ui::Button* button = ui::Button::create();
    button->setContentSize({40, 40});
    button->setPosition(100, 100);
    button->addTouchEventListener(
        [&](Ref*, ui::TouchEventType type) { clicks += type == ui::TouchEventType::Ended; });
    m_Scene->addChild(button);
    // The button covers 80 to 120. The first tap counts; the drag lifts at 150, outside it, and
    // the last tap meets a hidden scene.
    tap({110, 110});
    drag({110, 110}, {150, 110});
    m_Scene->setVisible(false);
    tap({110, 110});
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneTest, ASwipeTurnsThePageButNotPastTheLast) {
    ui::PageView* pages = ui::PageView::create();
    pages->setContentSize(kScreen);
    pages->addPage(ui::Layout::create());
    pages->addPage(ui::Layout::create());
    m_Scene->addChild(pages);
    for (int swipe = 0; swipe < 2; ++swipe) {
        drag({150, 100}, {50, 100});
        // Gives the page time to settle before its index is read. The second swipe starts on the
        // last page and must leave the index at 1.
        step(30);
        EXPECT_EQ(pages->getCurPageIndex(), 1);
    }
}

TEST_F(SceneTest, MissingPicturesAreReportedAndHarmless) {
    m_Scene->addChild(Sprite::createWithSpriteFrameName("lost.png"));
    m_Scene->addChild(Sprite::createWithFile("lost.webp"));
    step();
    // The whole list is compared, so each missing picture must be reported once, in this order,
    // with its kind in front.
    EXPECT_EQ(console::missingResources(), (std::vector<std::string>{"frame lost.png", "picture lost.webp"}));
}

}  // namespace
