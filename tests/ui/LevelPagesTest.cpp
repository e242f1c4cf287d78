#include <algorithm>

#include "data/Data_PlayerInfo.h"
#include "data/Data_Stage.h"
#include "data/Globals.h"
#include "data/Level.h"
#include "engine/scene/ParticleSystem.h"
#include "game/PlayerRecords.h"
#include "shell/widgets/KepLabel.h"
#include "ui/LevelSelectLayer.h"
#include "ui/ScreenTest.h"
#include "ui/UIMapScene.h"

using namespace vorla;

namespace {

class LevelPagesTest : public ScreenTest {
protected:
    /// The glows of the open levels that are still to be won.
    static int visibleGlows() {
        int glows = 0;
        for (const Node* part : need("levelLayout").getChildren())
            glows += dynamic_cast<const ParticleSystem*>(part) && part->isVisible();
        return glows;
    }
};

}  // namespace

TEST_F(LevelPagesTest, CardsShowTheStarsWonAndTakeNoTapUntilTheyHavePoppedIn) {
    winLevels(1, 3, 3);
    winLevels(1, 2, 2);
    winLevels(1, 1, 1);
    winLevels(9, 9, 3);  // In the next chapter.
    enterMap();
    Harness::tap(need("1_8"));
    Harness::step();

    EXPECT_EQ(visibleGlows(), 0) << "the glows wait for the cards";
    Harness::tap(*card(4));
    Harness::step(30);
    EXPECT_TRUE(Harness::find("LevelSelectLayer")) << "a tap during the pop-in does nothing";

    settle(1);
    EXPECT_EQ(visibleGlows(), 2) << "level 4 is open and still to be won";
    for (const auto& [level, stars] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 0}}) {
        EXPECT_EQ(starsOnCard(level), stars) << level;
        EXPECT_FALSE(isLocked(level)) << level;
        // Bright digits on a won level, dark ones on a level to be won.
        EXPECT_EQ(numberOn(*card(level), stars > 0 ? "Gamedigit_yellow_" : "Gamedigit_yellowdark_"),
                  std::to_string(level));
    }
    EXPECT_TRUE(isLocked(5));
    const Node* stars = need("LevelSelectLayer").getChildByName("totalStarPanel");
    EXPECT_EQ(numberOn(*stars, "gamedigit_score_"), "6") << "the chapter's, not all";
    pressCard(4);
    Harness::waitForScene("GameScene");
    EXPECT_EQ(scene_num, 4);
}

TEST_F(LevelPagesTest, CardsPastTheLastLevelAreBareAndStartNothing) {
    enterMap();
    UIMapScene::getInstance()->addChild(LevelSelectLayer::create(24, 181, 188), 200);
    settle();
    const std::size_t reports = clicks().size();
    for (int level = 185; level <= 188; ++level) {
        EXPECT_TRUE(card(level)->getChildren().empty()) << level;
        pressCard(level);
    }
    EXPECT_EQ(clicks().size(), reports);
    EXPECT_TRUE(Harness::isShowing("UIMapScene"));
    EXPECT_TRUE(isLocked(181));
}

// The pages' own back button closes them and brings back the map's header, and the map takes taps again;
// the back key leaves the map for the title, pages and all.
TEST_F(LevelPagesTest, TheBackButtonClosesThePagesAndGivesTheMapBack) {
    enterMap();
    const Node& header = *UIMapScene::getInstance()->getChildByName("back_btn");
    openChapter(1);
    EXPECT_FALSE(header.isVisible()) << "the pages bring their own";
    press(*findButton("AllButton_back.png", "LevelSelectLayer"));
    EXPECT_FALSE(Harness::find("LevelSelectLayer"));
    EXPECT_TRUE(header.isVisible());
    openChapter(1);
    EXPECT_TRUE(Harness::find("LevelSelectLayer"));
    Harness::pressBack();
    Harness::waitForScene("UIHomeScene");  // The back key belongs to the map.
}

// An epic level has a card of its own; a boss level's card shows no stars, whatever was won, and its number
// in the middle.
TEST_F(LevelPagesTest, EpicAndBossLevelsHaveCardsOfTheirOwn) {
    winLevels(1, 20, 2);
    playerRecord()->setUnlockItemOpen(Level::getInstance()->getChapterUnlockID(3));
    enterMap();
    struct Case {
        int chapter, level;
        const char* picture;
        int stars;
    };
    for (const Case& shown : {Case{1, 7, "chapter_card.png", 2}, Case{1, 8, "Help_bg_epic.png", 2},
                              Case{3, 20, "chapter_card_boss.png", 0}}) {
        SCOPED_TRACE(shown.level);
        openChapter(shown.chapter);
        const Node& found = *card(shown.level);
        EXPECT_TRUE(shows(found, shown.picture));
        EXPECT_EQ(starsOnCard(shown.level), shown.stars);
        const auto number = std::ranges::find_if(found.getChildren(), [](const Node* part) {
            return dynamic_cast<const KepLabel*>(part) != nullptr;
        });
        ASSERT_NE(number, found.getChildren().end());
        EXPECT_EQ((*number)->getPositionY() == found.getContentSize().height / 2, shown.stars == 0);
        press(*findButton("AllButton_back.png", "LevelSelectLayer"));
    }
}
