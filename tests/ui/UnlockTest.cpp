/*
 * Walks through the star gates of the map by pressing what a player would press, once for a
 * chapter and once for a single level. Each test writes wins into the records to gather stars,
 * opens the map, and follows the presses that bring up MapUnlockLayer. What counts is which layers
 * show before and after the unlock button, and for the chapter also what the player's record says.
 */
#include "data/Data_PlayerInfo.h"
#include "data/Level.h"
#include "game/PlayerRecords.h"
#include "ui/ScreenTest.h"

using namespace vorla;

namespace {

constexpr int kGatedChapter = 3;  ///< Its first level is 17, and it asks for 20 stars.
constexpr int kGatedLevel = 100;  ///< It asks for 142 stars.

class UnlockTest : public ScreenTest {
protected:
    // Call it only while the panel shows, as the button found there is dereferenced at once.
    static void pressUnlock() { press(*findButton("AllButton_unlock.png", "MapUnlockLayer")); }
    static const Node& partOfPanel(const std::string& name) {
        return *need("MapUnlockLayer").getChildByName(name);
    }
};

}  // namespace

TEST_F(UnlockTest, AChapterOpensOnceThePlayerHasTheStarsItAsksFor) {
    struct Case {
        int levelsWithTwoStars;  ///< Of the sixteen before the chapter, the others have one.
        bool opens;
    };
    // Sixteen levels with one star give 16, and each level won again with two adds one: 3 make 19,
    // one short of the 20 asked for, and 4 make exactly 20. The refused case comes first, since
    // the other leaves the chapter unlocked.
    for (const Case& gate : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(16 + gate.levelsWithTwoStars);
        winLevels(1, 16, 1);
        winLevels(1, gate.levelsWithTwoStars, 2);
        reenterMap();  // The map is built as it opens.
        openChapter(kGatedChapter);
        ASSERT_TRUE(Harness::find("MapUnlockLayer"));
        EXPECT_FALSE(Harness::find("LevelSelectLayer"));
        EXPECT_EQ(numberOn(partOfPanel("Gamelevelunlock_bg"), "Gamedigit_yellow_"), "20")
            << "the stars it asks for";
        EXPECT_EQ(numberOn(partOfPanel("totalStarPanel"), "gamedigit_score_"),
                  std::to_string(16 + gate.levelsWithTwoStars))
            << "the stars the player has";

        pressUnlock();
        const int id = Level::getInstance()->getChapterUnlockID(kGatedChapter);
        EXPECT_EQ(playerRecord()->getUnlockItemOpen(id), gate.opens);
        // A refused press leaves the panel up, so the panel and the record have to agree in both
        // cases.
        EXPECT_EQ(Harness::find("MapUnlockLayer") == nullptr, gate.opens);
        if (!gate.opens) continue;
        EXPECT_TRUE(Harness::find("back_btn")) << "the map's own header is back";
        openChapter(kGatedChapter);
        EXPECT_TRUE(Harness::find("LevelSelectLayer"));
        EXPECT_FALSE(Harness::find("MapUnlockLayer"));
    }
}

TEST_F(UnlockTest, ALevelGateCoversItsPagesUntilClosedOrOpened) {
    // Three stars in each of 99 levels make 297, more than the 142 needed, so the press on unlock
    // further down cannot fail for want of stars.
    winLevels(1, kGatedLevel - 1, 3);
    // Chapter gates are opened straight in the record, so that the only panel this test meets is
    // the one of the level.
    for (int chapter = 1; chapter <= 23; ++chapter) {
        if (Level::getInstance()->checkChapterNeedUnlock(chapter))
            playerRecord()->setUnlockItemOpen(Level::getInstance()->getChapterUnlockID(chapter));
    }
    enterMap();
    openChapter(Level::getInstance()->getChapterWithLevel(kGatedLevel));

    pressCard(kGatedLevel);
    ASSERT_TRUE(Harness::find("MapUnlockLayer"));
    EXPECT_FALSE(Harness::find("LevelSelectLayer")) << "the pages hide under the panel";
    press(*findButton("AllButton_back.png", "MapUnlockLayer"));
    EXPECT_FALSE(Harness::find("MapUnlockLayer"));
    EXPECT_TRUE(Harness::find("LevelSelectLayer")) << "closing shows the pages again";

    // Closing the panel unlocked nothing, so the same card brings it up again.
    pressCard(kGatedLevel);
    pressUnlock();
    EXPECT_FALSE(Harness::find("MapUnlockLayer"));
    ASSERT_TRUE(Harness::find("LevelSelectLayer"));
    EXPECT_TRUE(Harness::isShowing("UIMapScene")) << "unlocking starts nothing";
    pressCard(kGatedLevel);
    // Throws if the scene does not come in time, which makes it the check that the card now starts
    // its level.
    Harness::waitForScene("GameScene");
}
