#include "shell/AppDelegate.h"
#include "shell/ScreenScale.h"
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
