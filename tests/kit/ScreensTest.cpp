#include <gmock/gmock.h>

#include <set>

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/RakGlobal.h"
#include "kit/KitTest.h"
#include "shell/LayerOrderCtrl.h"
#include "ui/UIDialogExit.h"
#include "ui/UIWaitingLayer.h"

using namespace vorla;

namespace {

/// A screen-wide button under whatever a test opens, which counts the taps that reach it.
class ScreensTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        ui::Button* below = ui::Button::create();
        below->setContentSize(kScreen);
        below->setPosition(kScreen.center());
        below->addTouchEventListener(
            [this](Ref*, ui::TouchEventType type) { reached += type == ui::TouchEventType::Ended; });
        m_Scene->addChild(below);
    }

    int reached = 0;
};

TEST_F(ScreensTest, TheExitPanelWaitsForItsDropThenQuitsOrCloses) {
    packPicture("exitGamePanel.webp", 180, 60);
    addFrames("buttons.plist", {{"AllButton_Exit.png", {30, 30}},
                                {"AllButton_share_1.png", {30, 30}},
                                {"AllButton_Continue_1.png", {30, 30}}});
    const Weak<UIDialogExit> panel = vorla::create<UIDialogExit>();
    m_Scene->addChild(panel.get());
    step();
    const auto button = [&](const char* name) { return middleOf(findNamed(name, panel.get())); };

    LayerOrderCtrl::getInstance()->sendMsg(KeyPressType::Back);
    tap(button("m_btnContinue"));
    step(14);
    ASSERT_TRUE(panel) << "nothing reaches it while it drops in";

    step(2);
    tap(button("m_btnShare"));
    tap({5, 5});
    EXPECT_THAT(m_Calls, testing::IsEmpty());
    tap(button("m_btnExit"));
    EXPECT_THAT(m_Calls, testing::ElementsAre(Call{"AppActivity.CloseApp()V", {}}));
    tap(button("m_btnContinue"));
    step();
    EXPECT_FALSE(panel);
    EXPECT_EQ(reached, 0);

    const Weak<UIDialogExit> again = vorla::create<UIDialogExit>();
    m_Scene->addChild(again.get());
    step(16);
    LayerOrderCtrl::getInstance()->sendMsg(KeyPressType::Back);
    step();
    EXPECT_FALSE(again) << "the back key closes it once it is in";
}

TEST_F(ScreensTest, TheBusyOverlaySpinsAndKeepsEveryTouch) {
    for (int frame = 1; frame <= 8; ++frame)
        addFrames("waiting" + std::to_string(frame),
                  {{"Waiting_" + std::to_string(frame) + ".png", {16, 16}}});
    m_Scene->addChild(vorla::create<UIWaitingLayer>());
    tap(kScreen.center());
    drag({0, 0}, {150, 150});
    EXPECT_EQ(reached, 0);

    const Sprite* spinner = nullptr;
    for (Node* node : m_Scene->getChildren().back()->getChildren()) {
        if (auto* sprite = dynamic_cast<const Sprite*>(node)) spinner = sprite;
    }
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getPosition(), kScreen.center());
    std::set<const SpriteFrame*> shown;
    step();
    for (int i = 0; i < 60; ++i, step()) shown.insert(spinner->getSpriteFrame());
    EXPECT_EQ(shown.size(), 8u);
}

TEST(RakGlobal, AMovingPointMeetsATurnedMovingEllipseAtTheRightTime) {
    struct Case {
        const char* what;
        Vec2 start, move;
        float degrees;
        Vec2 ellipseMove;
        bool hit;
        float t;
    };
    // The ellipse starts at (100, 0) with semi-axes 10 and 2; the first lies along its turned x axis.
    const Case kCases[] = {
        {"along the long axis", {140, 0}, {-40, 0}, 0, {}, true, 0.75f},
        {"along the short axis", {100, 20}, {0, -40}, 0, {}, true, 0.45f},
        {"turned a right angle", {100, 20}, {0, -40}, 90, {}, true, 0.25f},
        {"inside the long axis, at rest", {108, 0}, {}, 0, {}, true, 0},
        {"beyond the short axis, at rest", {100, 8}, {}, 0, {}, false, 0},
        {"inside, moving away", {100, 1}, {0, 50}, 0, {}, true, 0},
        {"short of it", {140, 0}, {-20, 0}, 0, {}, false, 0},
        {"already past it", {60, 0}, {-40, 0}, 0, {}, false, 0},
        {"missing it", {140, 5}, {-80, 0}, 0, {}, false, 0},
        {"the ellipse comes to it", {140, 0}, {}, 0, {40, 0}, true, 0.75f},
    };
    for (const Case& test : kCases) {
        float t = 9;
        EXPECT_EQ(RakGlobal::movingPointHitMovingEllipse(test.start, test.move, {100, 0}, 10, 2, test.degrees,
                                                         test.ellipseMove, t),
                  test.hit)
            << test.what;
        EXPECT_NEAR(t, test.t, 1e-4) << test.what;
    }
}

}  // namespace
