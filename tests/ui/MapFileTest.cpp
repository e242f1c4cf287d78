#include <gmock/gmock.h>

#include <filesystem>

#include "common/VisibleRect.h"
#include "data/Level.h"
#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/ParticleSystem.h"
#include "ui/ScreenTest.h"
#include "ui/ScrollLayer.h"

using namespace vorla;
using testing::Contains;
using testing::HasSubstr;

namespace {

class MapFileTest : public ScreenTest {
protected:
    MapFileTest() {
        console::setSink([this](console::Level level, std::string_view line) {
            if (level == console::Level::Error) m_Errors.emplace_back(line);
        });
    }
    ~MapFileTest() override { console::setSink({}); }

    /// Puts a chapter map of that content in front of the packaged one.
    void shadowMap(const std::string& content) {
        const std::string folder = m_Folder + "shadow" + std::to_string(++m_Shadows) + "/";
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(FileUtils::writeFile(folder + "mapTmx.tmx", content));
        FileUtils::getInstance()->addSearchPath(folder, true);
    }

    std::vector<std::string> m_Errors;
    int m_Shadows = 0;
};

}  // namespace

TEST_F(MapFileTest, ABrokenChapterMapSaysWhatIsWrongAndTheBackKeyStillLeavesIt) {
    struct Fault {
        const char* content;
        const char* complaint;
    };
    const Fault faults[] = {
        {"<map", "missing or damaged"},
        {R"(<?xml version="1.0"?>
<map version="1.0" orientation="orthogonal" width="1" height="1" tilewidth="544" tileheight="768">
  <objectgroup name="chapter"/>
  <objectgroup name="comingsoon"/>
</map>)",
         R"(needs the layer "road")"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.complaint);
        shadowMap(fault.content);
        m_Errors.clear();
        enterMap();
        EXPECT_THAT(m_Errors, Contains(HasSubstr(fault.complaint)));
        EXPECT_TRUE(Harness::find("back_btn"));
        Harness::pressBack();
        Harness::waitForScene("UIHomeScene");
        settle();
    }
}

namespace {

class ChapterMapTest : public ScreenTest {
protected:
    static const MapChapterInfo& chapter(int number) {
        return Level::getInstance()->m_MapChapterInfo.at(static_cast<std::size_t>(number - 1));
    }
    /// A picture that stands on the map's road above a chapter's button, or null.
    static Node* aboveChapter(int number, const std::string& picture) {
        return Harness::find([&](const Node& node) {
            return node.getParent() && node.getParent()->getName() == "road" &&
                   node.getPositionX() == chapter(number).x && shows(node, picture);
        });
    }
    static const ScrollLayer& scrolled() {
        return dynamic_cast<const ScrollLayer&>(
            *Harness::find([](Node& node) { return dynamic_cast<ScrollLayer*>(&node) != nullptr; }));
    }
};

}  // namespace

// Each open chapter without a boss shows its stars out of three a level; a chapter with a boss shows the
// boss's title instead, locked or not.
TEST_F(ChapterMapTest, OpenChaptersCountTheirStarsOutOfThreeALevelAndBossChaptersShowTheirTitle) {
    winLevels(1, 16, 2);
    winLevels(1, 3, 1);
    winLevels(9, 9, 3);
    enterMap();
    struct Case {
        int chapter;
        const char* stars;  ///< Empty: no card.
        bool bossTitle;
    };
    const Case cases[] = {
        {1, "13/24", false}, {2, "17/24", false}, {3, "", true}, {4, "", false}, {5, "", true},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.chapter);
        const Node* card = aboveChapter(shown.chapter, "chapter_totalstar_bg.png");
        ASSERT_EQ(card != nullptr, *shown.stars != '\0');
        if (card) {
            EXPECT_EQ(numberOn(*card, "Gamedigit_smallwhite_"), shown.stars);
        }
        EXPECT_EQ(aboveChapter(shown.chapter, "maps_bosstittle.png") != nullptr, shown.bossTitle);
    }
    for (const int open : {1, 2, 3}) {
        EXPECT_EQ(numberOn(*chapterButton(open), "Gamedigit_yellow_"), std::to_string(open))
            << "a boss chapter opens too";
    }
    EXPECT_EQ(chapterButton(4), nullptr);
    const Node& total = need("totalStarPanel");
    EXPECT_EQ(numberOn(total, "gamedigit_score_"), "30");
}

// The map opens with its last open chapter in the middle of the screen; it stays at its start while
// that is the first chapter or one left of the middle. A glow marks that chapter while a level is to be won.
TEST_F(ChapterMapTest, TheMapOpensWithTheLastOpenChapterInTheMiddleAndAGlowWhileALevelIsToBeWon) {
    struct Case {
        int lastWon;
        int centredChapter;  ///< 0: none, the map is at its start.
        int glowingChapter;  ///< 0: none.
    };
    for (const Case& opened :
         {Case{0, 0, 1}, Case{8, 0, 2}, Case{32, 5, 5}, Case{183, 23, 23}, Case{184, 23, 0}}) {
        SCOPED_TRACE(opened.lastWon);
        winLevels(1, opened.lastWon, 1);
        reenterMap();
        const float x = scrolled().getPositionX();
        if (opened.centredChapter == 0) {
            EXPECT_FLOAT_EQ(x, 0);
        } else {
            EXPECT_FLOAT_EQ(x + chapter(opened.centredChapter).x, VisibleRect::center().x);
        }
        const Node* glow = Harness::find([](Node& node) {
            return dynamic_cast<ParticleSystem*>(&node) && node.getParent()->getName() == "road";
        });
        EXPECT_EQ(glow != nullptr, opened.glowingChapter != 0);
        if (glow && opened.glowingChapter != 0) {
            const MapChapterInfo& glowing = chapter(opened.glowingChapter);
            EXPECT_EQ(glow->getPosition(), Vec2(glowing.x, glowing.y));
        }
    }
}
