#include "common/StorageTest.h"
#include "data/DataSave.h"
#include "data/Level.h"
#include "engine/render/SpriteFrameCache.h"
#include "shell/AppDelegate.h"
#include "shell/CommonTransferScene.h"
#include "shell/LayerOrderCtrl.h"
#include "shell/SceneFactory.h"
#include "shell/UILoadingLayer.h"
#include "shell/layout/CUIEdit.h"
#include "shell/resources/AutoResourceLoader.h"
#include "shell/widgets/WidgetDialog.h"
#include "support/PackageTest.h"

using namespace vorla;
using namespace Common;
using namespace std::string_literals;

namespace {

class ShellTest : public PackageTest {
protected:
    /// An atlas without a picture, whose one frame has the atlas's name.
    void packAtlas(const std::string& name) {
        const std::string zeros = "<real>0</real><real>0</real>";
        const std::string eights = "<real>8</real><real>8</real>";
        pack(name + ".plist",
             "<plist><dict><key>frames</key><dict><key>" + name + "</key><dict><key>rect</key><array>" +
                 zeros + eights + "</array><key>trim</key><array>" + zeros +
                 "</array><key>size</key><array>" + eights + "</array></dict></dict></dict></plist>");
    }

    static bool isLoaded(const std::string& atlas) {
        return SpriteFrameCache::getInstance()->findSpriteFrame(atlas);
    }

    static void switchTo(const std::string& screen, std::vector<std::string> resources) {
        Scene* built = nullptr;
        SceneFactory::GetInstance()->SetCustomFactory(
            [&](const std::string&) { return built = Scene::create(); });
        AutoResourceLoader::GetInstance()->SetCustomRes(std::move(resources));
        Director::getInstance()->replaceScene(CommonTransferScene::createScene(screen));
        step(118);
        EXPECT_EQ(built, nullptr) << "the bar takes two seconds";
        step(8);
        EXPECT_EQ(Director::getInstance()->getRunningScene(), built);
    }
};

struct KeyCounter final : LayerOrderBase {
    void handleBackPress() override { ++backs; }
    void handleHomePress() override { ++homes; }
    int backs = 0;
    int homes = 0;
};

struct PlainDialog : WidgetDialog {
    PlainDialog() : WidgetDialog("", "") { setName("dialog"); }
    bool initDialog() override { return true; }
};

}  // namespace

TEST_F(ShellTest, ASwitchLoadsTheNextScreenAndReleasesTheLast) {
    for (const char* atlas : {"Home0", "Home1", "Map0", "AutoCommon0", "Home_Map_#0", "extra_#0"})
        packAtlas(atlas);
    pack("json/common.json", R"(["Home_Map_#"])");

    switchTo("Home", {"extra_#.plist"});
    for (const char* atlas : {"Home0", "Home1", "AutoCommon0", "Home_Map_#0", "extra_#0"})
        EXPECT_TRUE(isLoaded(atlas)) << atlas;

    switchTo("Map", {"missing.webp"});
    for (const char* atlas : {"Map0", "AutoCommon0", "Home_Map_#0"}) EXPECT_TRUE(isLoaded(atlas)) << atlas;
    for (const char* atlas : {"Home0", "Home1", "extra_#0"}) EXPECT_FALSE(isLoaded(atlas)) << atlas;

    switchTo("NothingToLoad", {});
    EXPECT_FALSE(isLoaded("Home_Map_#0"));
    EXPECT_TRUE(isLoaded("AutoCommon0"));
}

TEST_F(ShellTest, AKeyReachesOnlyTheTopLayer) {
    KeyCounter screen, dialog;
    LayerOrderCtrl* keys = LayerOrderCtrl::getInstance();
    keys->sendMsg(KeyPressType::Back);
    keys->push(&screen);
    keys->push(&dialog);
    keys->sendMsg(KeyPressType::Back);
    keys->sendMsg(KeyPressType::Home);
    EXPECT_EQ(screen.backs, 0);
    keys->remove(&dialog);
    keys->sendMsg(KeyPressType::Back);
    EXPECT_EQ(screen.backs, 1);
    EXPECT_EQ(dialog.backs, 1);
    EXPECT_EQ(dialog.homes, 1);

    // Of a layer pushed twice, the upper entry goes.
    keys->push(&dialog);
    keys->push(&screen);
    keys->remove(&screen);
    AppDelegate().applicationDidEnterBackground();
    EXPECT_EQ(dialog.homes, 2) << "going to the background is a home press";
    EXPECT_EQ(screen.homes, 0);
}

TEST_F(ShellTest, TheLayoutStorePlacesNodesAndSkipsWhatIsMalformed) {
    pack("uiconfig", R"({"uiconfig": [7, {"data": []}, {"name": "panel", "data": [null,
        {"name": "offset", "px": -20, "rw": 0.5, "py": 5, "sx": 2, "sy": 3, "ax": 1},
        {"name": "fraction", "px": 0.25, "rw": 100, "py": 0.5, "rh": 99.5},
        {"name": "broken", "px": "left", "py": 9}]}]})");
    CUIEdit::loadEditableGroupsDate();

    // The second round shows that the release keeps the saved points.
    for (int round = 0; round < 2; ++round) {
        Layer* root = Layer::create();
        m_Scene->addChild(root);
        const auto marked = [root](const char* name) {
            Node* node = Node::create();
            root->addChild(node);
            CUIEdit::markEditableNode(node, name);
            return node;
        };
        Node* fraction = marked("fraction");
        Node* offset = marked("offset");
        Node* broken = marked("broken");
        marked("dies first")->removeFromParent();
        step();
        CUIEdit::updateEditableUI("panel", root);

        EXPECT_EQ(fraction->getPosition(), Vec2(50, 100));
        EXPECT_EQ(offset->getPosition(), Vec2(80, 5));
        EXPECT_EQ(offset->getAnchorPoint(), Vec2(1, 0));
        EXPECT_EQ(offset->getScaleY(), 3);
        EXPECT_EQ(broken->getPosition(), Vec2(0, 0));
        root->removeFromParent();
    }
}

TEST_F(ShellTest, ADialogButtonAnswersOnceAndTheDialogReportsItsPage) {
    int touchesBelow = 0;
    m_Scene->addTouchListener({.onBegan = [&](const Touch&) { return ++touchesBelow > 0; }});
    auto* dialog = make<PlainDialog>();
    std::vector<int> tags;
    dialog->addDialogResultCallback([&](Node*, WidgetDialog::DialogResult, int tag) { tags.push_back(tag); });
    dialog->addButton("revive.png", WidgetDialog::DialogResult::Other, anchor::kMiddle, nullptr, 7, 0, true);
    m_Scene->addChild(dialog);

    tap(kScreen.center());
    tap(kScreen.center());
    tap({5, 5});
    EXPECT_EQ(tags, std::vector{7});
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(m_Calls.back(), (Call{"AppActivity.buttonEvent(Ljava/lang/String;I)V", {"dialog/revive"s, 0}}));

    dialog->removeFromParent();
    std::vector<Call> pages;
    std::ranges::copy_if(m_Calls, std::back_inserter(pages), [](const Call& call) {
        return call.method.ends_with("Page(Ljava/lang/String;I)V");
    });
    EXPECT_EQ(pages, (std::vector<Call>{{"AppActivity.startPage(Ljava/lang/String;I)V", {"dialog"s, 0}},
                                        {"AppActivity.endPage(Ljava/lang/String;I)V", {"dialog"s, 0}}}));
}

TEST_F(ShellTest, TheLoadingBallsJumpInAWaveThatStartsAgain) {
    UILoadingLayer* loading = UILoadingLayer::create();
    m_Scene->addChild(loading);
    std::vector<Node*> balls;
    for (float x : {10, 60}) {
        Node* ball = Node::create();
        ball->setContentSize({40, 40});
        ball->setPosition(x, 0);
        loading->addChild(ball);
        loading->addJumpingBall(ball);
        balls.push_back(ball);
    }
    const auto heights = [&] { return std::vector{balls[0]->getPositionY(), balls[1]->getPositionY()}; };

    step(6);  // 0.1 s: the first is up, and the second leaves only after 0.12 s.
    EXPECT_GT(heights()[0], 0);
    EXPECT_EQ(heights()[1], 0);
    step(8);
    EXPECT_GT(heights()[1], 0);
    step(12);  // 0.43 s: both have landed where they started.
    EXPECT_EQ(heights(), std::vector<float>(2, 0));
    EXPECT_EQ(balls[1]->getPositionX(), 60);

    step(24);  // The wave rests for half a second after the last landing, and then starts again.
    EXPECT_EQ(heights()[0], 0);
    step(6);
    EXPECT_GT(heights()[0], 0);
}

// The first loading screen takes the launch image away, reads every level into memory and opens the
// player's saves; the levels then stay in memory, so a later loading screen reads nothing again.
TEST_F(ShellTest, OnlyTheFirstLoadingScreenReadsTheLevelsAndTheSavesAndItIsDoneInAFewFrames) {
    pack("data/orvalen_save.sqlite",
         makeDatabase(m_Folder,
                      "CREATE TABLE leveldata(userid TEXT, level INT, star INT, score INT, straightlose INT);"
                      "INSERT INTO leveldata VALUES ('0', 1, 3, 500, 0), ('9', 2, 1, 50, 0)"));
    writeZip(m_Folder + "package/data/tavo2.db",
             {{"tavo2.sqlite",
               makeDatabase(m_Folder,
                            "CREATE TABLE level AS SELECT 1 AS id, 30, 4, 5, 1, 2, 3, 4, 5, 6, NULL, 12,"
                            " 0, 100, 200, 300, 'road', 1, 2, 3, 4, 5, 6, NULL, 1, 3;"
                            "CREATE TABLE unlockinfo AS VALUES (1, NULL, 2, 20, 1)")}});
    const auto levelRead = [] {
        return Level::swi[0].pathName == "road" && Level::swi[0].ballsPerWave == 30;
    };
    const auto savesRead = [] {
        const UserLevelData* row = DataSave::getInstance()->getFixedLevelData(1);
        return DataSave::getInstance()->m_LevelData.size() == 1 && row && row->score == 500;
    };

    const Call removal{"LaunchImage.RemoveStartImage()V", {}};
    m_Scene->addChild(UILoadingLayer::create());
    EXPECT_EQ(std::ranges::count(m_Calls, removal), 0) << "not before the first frame";
    EXPECT_FALSE(levelRead());
    step(5);
    EXPECT_EQ(std::ranges::count(m_Calls, removal), 1);
    EXPECT_TRUE(levelRead());
    EXPECT_TRUE(savesRead());
    EXPECT_FALSE(FileUtils::readFile(m_Folder + "data/tavo2.sqlite")) << "the extracted levels are deleted";

    Level::swi[0] = {};
    DataSave::getInstance()->clearData();
    m_Scene->removeAllChildren();
    m_Scene->addChild(UILoadingLayer::create());
    step(5);
    EXPECT_EQ(std::ranges::count(m_Calls, removal), 1);
    EXPECT_FALSE(levelRead());
    EXPECT_TRUE(DataSave::getInstance()->m_LevelData.empty());
}

TEST_F(ShellTest, WithANativeAdTheBarMovesUpAndTheAdTakesThePlaceOfTheBalls) {
    for (const int ad : {0, 1}) {
        SCOPED_TRACE(ad);
        m_Answers["canPlayNativeAd"] = ad;
        m_Calls.clear();
        UILoadingLayer* loading = UILoadingLayer::create();
        m_Scene->addChild(loading);
        const Node* bar = loading->getChildren().front();
        EXPECT_EQ(bar->getPosition(), Vec2(100, ad ? 160 : 80));
        EXPECT_EQ(loading->getChildren().size(), ad ? 1u : 2u) << "the ball animation";

        const Call shown{"AppActivity.playNativeAd(IIII)V", {860, 489, -330, -242}};
        EXPECT_EQ(std::ranges::count(m_Calls, shown), ad);
        loading->removeFromParent();
        EXPECT_EQ(m_Calls.back(), (Call{"AppActivity.nativeAdHide()V", {}}));
    }
}

TEST_F(ShellTest, MarksInANewOrderRebuildTheGroupAndAParkedNodeKeepsItsPlace) {
    pack("uiconfig", R"({"uiconfig": [{"name": "first", "data": [{"name": "A", "px": 1, "sx": 1, "sy": 1},
        {"name": "B", "px": 2, "py": 3, "sx": 2, "sy": 2}]}, {"name": "second", "data": [{"name": "C"}]}]})");
    CUIEdit::loadEditableGroupsDate();
    Layer* root = Layer::create();
    m_Scene->addChild(root);
    Node* b = Node::create();
    Node* a = Node::create();
    root->addChild(b);
    root->addChild(a);
    CUIEdit::markEditableNode(b, "B", true);
    CUIEdit::markEditableNode(a, "A");
    CUIEdit::updateEditableUI("first", root);

    EXPECT_EQ(a->getPosition(), Vec2(1, 0));
    EXPECT_EQ(b->getPosition(), Vec2(50, 50));
    EXPECT_EQ(b->getScaleX(), 2) << "a parked node still takes its scale";
    const auto& groups = CUIEdit::m_vectorEdtGroups;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, "second");
    EXPECT_EQ(groups[1].name, "first");
    ASSERT_EQ(groups[1].entries.size(), 2u);
    EXPECT_EQ(groups[1].entries[0].name, "B");

    root->removeFromParent();
    EXPECT_EQ(groups[1].entries[0].px, 50) << "leaving the scene saves where the node was";
    EXPECT_EQ(groups[1].entries[0].py, 50);
}
