#include <gmock/gmock.h>

#include "common/DataPool.h"
#include "common/GameDataEncrytion.h"
#include "common/VoiceControl.h"
#include "data/Data_Option.h"
#include "data/Data_PlayerInfo.h"
#include "data/Data_Stage.h"
#include "data/Data_VersionInfo.h"
#include "engine/scene/Actions.h"
#include "shell/AppDelegate.h"
#include "shell/ScreenScale.h"
#include "shell/layout/CUIEdit.h"
#include "support/PackageTest.h"

using namespace vorla;

using LaunchTest = PackageTest;

TEST_F(LaunchTest, TheDesignWidthFollowsTheShapeOfTheFrame) {
    constexpr std::pair<Size, float> kCases[] = {
        {{1280, 720}, 1366}, {{2340, 1080}, 1664}, {{1024, 768}, 1024}};
    AppDelegate app;
    for (const auto& [frame, width] : kCases) {
        Director::getInstance()->setView(std::make_unique<View>("test", frame));
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        step();
        EXPECT_EQ(Director::getInstance()->getVisibleSize(), Size(width, 768));
        EXPECT_FLOAT_EQ(G_LongScreeScale, width / 1365);
        EXPECT_NE(
            Director::getInstance()->getRunningScene()->getChildren().at(0)->getChildByName("UILoading"),
            nullptr);
    }
}

// The engine may report the launch again in the same process; the records are then neither added nor
// read again, so what is in play is not read over.
TEST_F(LaunchTest, TheRecordsAreLoadedOnceHoweverOftenTheLaunchRuns) {
    using Common::DataPool;
    std::string console;
    console::setSink([&](auto, std::string_view line) { console.append(line) += '\n'; });
    Common::GameDataEncrytion::GetInstance()->SaveIntData("MusicState", 0);

    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    step();
    const std::vector<const Common::S_DataHeader*> records{
        DataPool::get<Data_Option>(), DataPool::get<Data_PlayerInfo>(), DataPool::get<Data_Stage>(),
        DataPool::get<Data_VersionInfo>()};
    EXPECT_THAT(records, testing::Not(testing::Contains(nullptr)));
    EXPECT_TRUE(VoiceControl::shared()->isBackMute);
    // A value held only in memory shows whether the record is read again.
    DataPool::get<Data_PlayerInfo>()->m_DiamondCount.SetValue(31);

    for (int again = 0; again < 2; ++again) {
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        step();
    }
    EXPECT_EQ(DataPool::get<Data_PlayerInfo>()->m_DiamondCount.GetValue(), 31);
    std::size_t loads = 0;
    for (std::size_t at = 0; (at = console.find("LoadStageInfo Break", at)) != std::string::npos; ++at)
        ++loads;
    EXPECT_EQ(loads, 1u) << "every stage is missing from a new save, and each load says so";
    console::setSink({});
}

TEST_F(LaunchTest, TheGameStandsStillInTheBackgroundAndGoesOnInTheForeground) {
    Node* ball = Node::create();
    m_Scene->addChild(ball);
    ball->runAction(act::moveTo(1, {60, 0}));
    AppDelegate app;
    app.applicationDidEnterBackground();
    step(120);
    EXPECT_EQ(ball->getPosition(), Vec2(0, 0));
    app.applicationWillEnterForeground();
    step(61);
    EXPECT_EQ(ball->getPosition(), Vec2(60, 0));
}

TEST_F(LaunchTest, TheLaunchReadsTheLayoutsThatPlaceTheNodesOfEveryScreen) {
    pack("data/uiconfig", R"({"uiconfig": [{"name": "screen", "data": [{"name": "button", "px": 10, "py": 20,
        "sx": 1, "sy": 1, "ax": 0.5, "ay": 0.5}]}]})");
    ASSERT_TRUE(AppDelegate().applicationDidFinishLaunching());
    step();
    Node* root = Node::create();
    Director::getInstance()->getRunningScene()->addChild(root);
    Node* button = Node::create();
    root->addChild(button);
    CUIEdit::markEditableNode(button, "button");
    CUIEdit::updateEditableUI("screen", root);
    EXPECT_EQ(button->getPosition(), Vec2(10, 20));
}
