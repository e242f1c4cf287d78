#include <gmock/gmock.h>

#include <cmath>

#include "DevelopmentKit/Sprite-Layer/ElasticSprite.h"
#include "kit/KitTest.h"
#include "shell/widgets/KepButton.h"
#include "shell/widgets/KepLabelPng.h"
#include "shell/widgets/KepLoadingBar.h"
#include "shell/widgets/KepSwitchButton.h"

using namespace vorla;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

class WidgetKitTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        addFrames("kit.plist", {{"up.png", {40, 20}},
                                {"down.png", {40, 20}},
                                {"on.png", {30, 30}},
                                {"off.png", {30, 30}},
                                {"back.png", {220, 20}},
                                {"bar.png", {200, 10}}});
        for (int digit = 0; digit < 10; ++digit)
            addFrames("digits" + std::to_string(digit), {{"n" + std::to_string(digit) + ".png", {10, 16}}});
    }

    /// A button in the middle of the screen that writes down the codes it sends.
    KepButton* addButton(Node* parent = nullptr) {
        KepButton* button = KepButton::create("up.png", "down.png", "", true);
        button->setBounceEnable(false);
        button->setPosition(kScreen.center());
        button->AddTouchEventListener(
            [this](Ref*, ui::TouchEventType type) { codes.push_back(static_cast<int>(type)); });
        (parent ? parent : m_Scene)->addChild(button);
        return button;
    }

    std::vector<int> codes;
};

TEST_F(WidgetKitTest, AButtonReportsATapAndSpringsBackWhite) {
    KepButton* button = addButton();
    press(kScreen.center());
    step(30);
    EXPECT_THAT(button->getScaleX(), FloatNear(0.8f, 1e-3f));
    EXPECT_EQ(button->getColor(), color::kGrey);
    lift(kScreen.center() + Vec2{19, 9});
    step(30);
    EXPECT_THAT(codes, ElementsAre(0, 2));
    EXPECT_THAT(button->getScaleX(), FloatNear(1, 1e-3f));
    EXPECT_EQ(button->getColor(), color::kWhite);
}

TEST_F(WidgetKitTest, AButtonLeftOrCancelledSendsNoReleaseAndSpringsBack) {
    KepButton* button = addButton();
    press(kScreen.center());
    moveTo({0, 0});
    step(30);
    EXPECT_THAT(button->getScaleX(), FloatNear(1, 1e-3f)) << "it grows back once the finger leaves";
    lift({0, 0});
    EXPECT_THAT(codes, ElementsAre(0, 1));

    // A second finger cancels the first.
    codes.clear();
    press(kScreen.center());
    press({0, 0});
    step(30);
    EXPECT_THAT(codes, ElementsAre(0, 3));
    EXPECT_THAT(button->getScaleX(), FloatNear(1, 1e-3f));
    EXPECT_EQ(button->getColor(), color::kWhite);
}

TEST_F(WidgetKitTest, AButtonIsHitByItsRestingSizeAndOnlyWhenShown) {
    Node* holder = Node::create();
    m_Scene->addChild(holder);
    KepButton* button = addButton(holder);
    button->setScale(2);
    for (const Vec2 corner : {Vec2{-39, -19}, Vec2{39, 19}}) {
        press(kScreen.center() + corner);
        step(30);
        EXPECT_THAT(button->getScaleX(), FloatNear(1.6f, 1e-3f));
        lift(kScreen.center() + corner);
        step(30);
    }
    tap(kScreen.center() + Vec2{41, 0});
    holder->setVisible(false);
    tap(kScreen.center());
    EXPECT_THAT(codes, ElementsAre(0, 2, 0, 2));
}

TEST_F(WidgetKitTest, AButtonBreathesAroundItsScaleAndAppearsLate) {
    KepButton* button = addButton();
    button->setBounceEnable(true);
    step();
    EXPECT_THAT(button->getScaleX(), FloatNear(1 + (std::sin(11.0) + 1) * 0.02, 1e-6));
    EXPECT_THAT(button->getScaleY(), FloatNear(1 + (std::cos(11.0) + 1) * 0.02, 1e-6));

    button->appearDelayAnimate(0.5f);
    step(29);
    EXPECT_FALSE(button->isVisible());
    step(2);
    EXPECT_TRUE(button->isVisible());
    EXPECT_LT(button->getScaleX(), 0.5f);
    step(60);
    const float grown = button->getScaleX();
    step();
    EXPECT_NE(button->getScaleX(), grown) << "it breathes again";
    EXPECT_GE(button->getScaleX(), 1);
    EXPECT_LE(button->getScaleX(), 1.04f);
}

TEST_F(WidgetKitTest, ASwitchFlipsWhereverATouchThatBeganOnItEnds) {
    KepSwitchButton* toggle = KepSwitchButton::create("on.png", "off.png");
    toggle->setPosition(kScreen.center());
    toggle->AddTouchEventListener(
        [this](Ref*, ui::TouchEventType type) { codes.push_back(static_cast<int>(type)); });
    m_Scene->addChild(toggle);
    const auto shown = [toggle] {
        return std::pair{toggle->getChildren()[0]->isVisible(), toggle->getChildren()[1]->isVisible()};
    };
    EXPECT_EQ(shown(), std::pair(true, false));
    drag(kScreen.center(), {0, 0});
    EXPECT_EQ(shown(), std::pair(false, true));
    tap({0, 0});
    tap(kScreen.center() + Vec2{14, 14});
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_THAT(codes, ElementsAre(0, 1, 2, 0, 2));
}

TEST_F(WidgetKitTest, ALoadingBarShowsItsFractionOfTheBar) {
    KepLoadingBar* bar = KepLoadingBar::create("back.png", "bar.png", true);
    m_Scene->addChild(bar);
    EXPECT_EQ(bar->getContentSize(), Size(220, 20));
    const Node* fill = bar->getChildren()[1];
    EXPECT_EQ(fill->getContentSize(), Size(200, 10));
    bar->SetProcess(0.25f);
    EXPECT_EQ(fill->getContentSize(), Size(50, 10));
    EXPECT_EQ(fill->getBoundingBox().origin, Vec2(0, 0));
    bar->SetProcess(-1);
    EXPECT_EQ(fill->getContentSize().width, 0);
}

TEST_F(WidgetKitTest, ADigitLabelLaysOutEachDigitOneZeroApart) {
    struct Case {
        int value;
        KeplabelPng_type layout;
        std::vector<float> lefts;
    };
    const Case kCases[] = {
        {123, KeplabelPng_type::Rightwards, {0, 10, 20}},
        {123, KeplabelPng_type::Centred, {-10, 0, 10}},
        {12, KeplabelPng_type::Centred, {-5, 5}},
        {123, KeplabelPng_type::Leftwards, {-20, -10, 0}},
    };
    for (const auto& [value, layout, lefts] : kCases) {
        KepLabelPng* label = KepLabelPng::labelWithPngName("n", layout);
        label->setNum(value);
        std::vector<float> shown;
        for (const Node* glyph : label->getChildren()) shown.push_back(glyph->getBoundingBox().origin.x);
        EXPECT_EQ(shown, lefts) << value;
        EXPECT_EQ(label->getContentSize(), Size(10.0f * lefts.size(), 16));
    }

    KepLabelPng* zero = KepLabelPng::labelWithPngName("n", KeplabelPng_type::Leftwards);
    zero->setNum(0);
    ASSERT_EQ(zero->getChildren().size(), 1u);
    EXPECT_EQ(zero->getChildren()[0]->getBoundingBox().origin, Vec2(-5, -8));
    EXPECT_EQ(zero->getContentSize(), Size(0, 16));
    const Node* glyph = zero->getChildren()[0];
    zero->setNum(0);
    zero->setNum(-3);
    EXPECT_EQ(zero->getChildren()[0], glyph);
}

TEST_F(WidgetKitTest, AnElasticSpriteSwingsJustAboveItsScale) {
    EXPECT_EQ(ElasticSprite::createWithSpriteFrameName("nowhere.png"), nullptr);
    ElasticSprite* sprite = ElasticSprite::createWithSpriteFrameName("on.png");
    m_Scene->addChild(sprite);
    step();
    EXPECT_THAT(sprite->getScaleX(), FloatNear(1.015f, 1e-6f));
    EXPECT_THAT(sprite->getScaleY(), FloatNear(1.03f, 1e-6f));

    sprite->setScale(2);
    step(15);
    EXPECT_GE(sprite->getScaleX(), 2);
    EXPECT_LE(sprite->getScaleX(), 2.03f);
    EXPECT_NE(sprite->getScaleX(), 2.015f);

    sprite->setBounceEnable(false);
    const Vec2 frozen{sprite->getScaleX(), sprite->getScaleY()};
    step(10);
    EXPECT_EQ(Vec2(sprite->getScaleX(), sprite->getScaleY()), frozen);
    sprite->setBounceEnable(true);
    step();
    EXPECT_THAT(sprite->getScaleX(), FloatNear(2.015f, 1e-6f)) << "it starts again from the beginning";
}

}  // namespace
