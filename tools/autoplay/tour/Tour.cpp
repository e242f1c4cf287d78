/*
 * Leads the game from its title through the dialogs, the map, the level pages and the unlock panel
 * to the tutorial, saving a numbered picture at each stop. Nodes are looked up by name, tag or
 * type and then tapped, and a failed lookup throws, so a broken screen ends the tour where it
 * happens. Each visit leaves the game where the next one starts, which makes their order matter.
 * The helpers here that find and slide serve the map and its chapters.
 */
#include "tour/Tour.h"

#include <GLES2/gl2.h>

#include <filesystem>
#include <stdexcept>

#include "data/Data_Stage.h"
#include "data/Level.h"
#include "engine/core/Console.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/PlayerRecords.h"
#include "offscreen/OffscreenView.h"
#include "shell/SceneFlow.h"
#include "tour/TourGuide.h"
#include "ui/ScrollLayer.h"

using namespace vorla;

namespace {

/// A slide across half the screen moves the map by that much, and the map is some twenty screens long.
constexpr int kMostSlides = 60;

Node& require(Node* node, const std::string& what) {
    if (!node) throw std::runtime_error("found no " + what);
    return *node;
}

// Searches depth first, a parent before its children. An invisible node hides its whole subtree
// from the search, so what is found has no hidden node between it and `root`.
Node* findIn(Node& root, const std::function<bool(Node&)>& fits) {
    if (!root.isVisible()) return nullptr;
    if (fits(root)) return &root;
    for (Node* child : root.getChildren()) {
        if (Node* found = findIn(*child, fits)) return found;
    }
    return nullptr;
}

/// A node of that name under the first visible node called `owner`.
Node& partOf(const std::string& owner, const std::string& name) {
    Node& root = require(Harness::find(owner), owner);
    return require(findIn(root, [&](const Node& node) { return node.getName() == name; }),
                   name + " in " + owner);
}

// Type, tag and an underscore in the name must all fit. The type is part of the test, so the outer
// cast cannot fail on the node found.
ui::Button& chapterButton(int chapter) {
    Node& map = require(Harness::find("UIMapScene"), "map");
    return dynamic_cast<ui::Button&>(require(findIn(map,
                                                    [&](Node& node) {
                                                        return dynamic_cast<ui::Button*>(&node) &&
                                                               node.getTag() == chapter &&
                                                               node.getName().find('_') != std::string::npos;
                                                    }),
                                             format("chapter %d", chapter)));
}

ScrollLayer& mapScroller() {
    return dynamic_cast<ScrollLayer&>(
        require(Harness::find([](Node& node) { return dynamic_cast<ScrollLayer*>(&node) != nullptr; }),
                "map scroller"));
}

/// Slides the map by half a screen at a time; stops at the end, or once `isFarEnough` holds.
void slideMap(float towards, const std::function<bool(float)>& isFarEnough) {
    // A negative `towards` drags the finger left and lowers the scroller's x. On a screen 960
    // wide, -1 moves the finger from 480 to 0.
    ScrollLayer& scroller = mapScroller();
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 finger{visible.width / 2, visible.height / 8};
    for (int slide = 0; slide < kMostSlides; ++slide) {
        const float before = scroller.getPositionX();
        // Asked before each slide, so a map that is already far enough is not touched.
        if (isFarEnough(before)) return;
        Harness::slide(finger, finger + Vec2{towards * visible.width / 2, 0});
        // A slide that changes nothing means that the map has reached its edge.
        if (scroller.getPositionX() == before) return;
    }
}

/// The first chapter behind a gate of stars.
int firstGatedChapter() {
    // Chapters count from 1, though their list counts from 0.
    const Level& levels = *Level::getInstance();
    for (int chapter = 1; chapter <= static_cast<int>(levels.m_MapChapterInfo.size()); ++chapter) {
        if (levels.checkChapterNeedUnlock(chapter)) return chapter;
    }
    throw std::runtime_error("no chapter waits for stars");
}

// Adds up the levels of the chapters before it. With chapters of 10 and 15 levels, chapter 3
// starts at 1 + 10 + 15 = 26.
int firstLevelOf(int chapter) {
    int first = 1;
    for (int before = 0; before < chapter - 1; ++before)
        first += Level::getInstance()->m_MapChapterInfo[before].levelNum;
    return first;
}

/// As if the player had played every level before it.
void openLevel(int level) {
    // Levels count from 1 and their records from 0. The record is read first so that its other
    // fields are kept.
    StageInfo stage = stageRecord()->GetStageInfo(level - 1);
    stage.open = 1;
    stageRecord()->SetStageInfo(stage);
}

}  // namespace

// Draws the scene afresh, with the ad's card on top, and saves it. The count goes up before it is
// used, so the first file is 01-title.png. Missing resources are checked after the save, so the
// picture at fault is there to look at.
void TourGuide::picture(const std::string& name) {
    Director::getInstance()->draw();
    if (m_NativeAd) paintNativeAd();
    dynamic_cast<OffscreenView&>(*Director::getInstance()->getView())
        .save(format("%s/%02d-%s.png", m_Folder.c_str(), ++m_Count, name.c_str()));
    if (const auto missing = console::missingResources(); !missing.empty())
        throw std::runtime_error(format("%s: missing %s", name.c_str(), missing.front().c_str()));
}

void TourGuide::paintNativeAd() {
    const std::vector<RecordingHost::Arguments> calls = m_Game.host().callsOf("playNativeAd");
    if (calls.empty()) return;
    // The latest call counts. Its arguments 0 and 1 are used as width and height, 2 and 3 as the
    // lower left corner.
    const auto number = [&](int at) { return std::get<int>(calls.back().at(at)); };
    // The host lays its ad over the game's surface; a grey card shows where.
    glEnable(GL_SCISSOR_TEST);
    // A clear ignores the viewport but heeds the scissor box, so only the card is painted. The
    // test goes off again afterwards, or later drawing would be clipped to it.
    glScissor(number(2), number(3), number(0), number(1));
    glClearColor(0.55f, 0.55f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void TourGuide::settle(float seconds) {
    Harness::step(static_cast<int>(seconds * Harness::kFramesPerSecond));
}

void TourGuide::waitFor(const std::string& nodeName) {
    Harness::stepUntil(nodeName, [&] { return Harness::find(nodeName) != nullptr; });
}

void TourGuide::visitScreens() {
    settle();
    picture("title");
    visitDialog("btn_T_help", "UIDialogHelp", "help", 3);
    visitDialog("btn_T_option", "UIDialogGameOption", "options", 1);

    Harness::tap(require(Harness::find("btn_T_play"), "start button"));
    waitFor("UILoading");
    // The bar follows the pictures, which load on another thread in real time.
    int frames = 0;
    // The condition counts its own calls and holds once they exceed a second's worth of frames.
    Harness::stepUntil("the loading bar", [&] { return ++frames > Harness::kFramesPerSecond; });
    picture("loading");
    Harness::waitForScene("UIMapScene");

    // The map visit ends with the map slid back to its start, where the next visit taps chapter 1.
    // The tutorial comes last because it leaves the map for a level.
    visitMap();
    visitLevelPages();
    visitUnlockPanel();
    visitTutorial();
}

// Opens a dialog, pictures each page and closes it with the back key. Three pages of help become
// help-1 to help-3; a single page keeps the plain name. The right button is tapped only between
// pages, so a dialog of one page needs none.
void TourGuide::visitDialog(const char* button, const char* dialog, const char* name, int pages) {
    Harness::tap(require(Harness::find(button), button));
    settle(1);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) {
            Harness::tap(partOf(dialog, "m_rightBtn"));
            settle(1);
        }
        picture(pages > 1 ? format("%s-%d", name, page) : name);
    }
    Harness::pressBack();
    settle(1);
    if (Harness::find(dialog)) throw std::runtime_error(format("%s stayed open", dialog));
}

void TourGuide::visitMap() {
    settle();
    picture("map-start");
    // The scroller's x when the map's right edge meets the screen's. A map of 19200 on a screen of
    // 960 ends at -18240, so the middle picture is taken at the first stop at or below -9120.
    const float end = Director::getInstance()->getVisibleSize().width - mapScroller().getContentSize().width;
    slideMap(-1, [&](float x) { return x <= end / 2; });
    picture("map-middle");
    // Never far enough, so only the edge of the map stops it.
    slideMap(-1, [](float) { return false; });
    settle(1);
    picture("map-end");
    slideMap(1, [](float x) { return x >= 0; });
    settle(1);
}

void TourGuide::visitLevelPages() {
    Harness::tap(chapterButton(1));
    settle();
    picture("level-pages");
    Harness::tap(partOf("LevelSelectLayer", "back_btn"));
    settle();
}

void TourGuide::visitUnlockPanel() {
    // A gate shows once the player has reached its chapter.
    const int chapter = firstGatedChapter();
    // Written before the scene is replaced, so that the new map is built from the changed record.
    openLevel(firstLevelOf(chapter));
    Director::getInstance()->replaceScene(GoToMapScene());
    Harness::waitForScene("UIMapScene");
    settle();
    Harness::tap(chapterButton(chapter));
    settle();
    picture("unlock");
    Harness::tap(partOf("MapUnlockLayer", "back_btn"));
    settle();
    if (Harness::find("MapUnlockLayer")) throw std::runtime_error("the unlock panel stayed");
}

void TourGuide::visitTutorial() {
    Harness::tap(chapterButton(1));
    settle();
    Harness::tap(require(
        Harness::find([](const Node& node) { return node.getName() == "levelBtn" && node.getTag() == 1; }),
        "first level"));
    Harness::waitForScene("GameScene");
    waitFor("UIGameLayerGuide");
    settle(1);
    picture("tutorial");
}

// The screens come first, since the level visits look up a world's scenery and that needs a map
// already built. The harness is declared before the guide, which keeps a reference to it.
void takeTour(const std::string& folder, const std::string& saveFolder, Size size) {
    std::filesystem::create_directories(folder);
    Harness game({.saveFolder = saveFolder, .size = size, .draws = true});
    TourGuide guide(folder, game);
    guide.visitScreens();
    guide.visitLevels();
    guide.visitPanels();
}
