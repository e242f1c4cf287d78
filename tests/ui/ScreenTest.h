#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/Button.h"
#include "harness/Harness.h"

class GameScene;

/// The whole game on an empty save of its own, launched onto the title screen. A player's way through it
/// is told with taps and the back key; the host writes down what the game asked of it.
class ScreenTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// An empty one, which the game's files go to.
    void makeSaveFolder();
    /// Starts the game on the save, and waits on the title screen.
    void launch();
    RecordingHost& host() const { return m_Game->host(); }

    /// The first text of each call of a host method so far, oldest first: the path of each click report
    /// ("buttonEvent"), the name of each page report ("startPage", "endPage").
    std::vector<std::string> textsOf(const std::string& method) const;
    std::vector<std::string> clicks() const { return textsOf("buttonEvent"); }

    /// Long enough for any screen to finish its entrance.
    static void settle(float seconds = 3);
    /// The first visible node of that name; fails the test when there is none.
    static vorla::Node& need(const std::string& name);
    /// The first visible button that shows that picture, under the node of that name.
    static vorla::ui::Button* findButton(const std::string& picture, const std::string& within);
    static void press(vorla::Node& node);
    static void press(const std::string& name) { press(need(name)); }
    /// Whether a sprite, an image or a button shows that picture.
    static bool shows(const vorla::Node& node, const std::string& picture);
    /// What a digit label drawn from the glyphs of that prefix reads.
    static std::string textOf(const vorla::Node& label, const std::string& prefix);
    /// What the first digit label on the node reads; empty when it has none.
    static std::string numberOn(const vorla::Node& node, const std::string& prefix);

    /// The card of a level on the open level pages, or null.
    static vorla::Node* card(int level);
    /// The stars shown on it.
    static int starsOnCard(int level);
    static bool isLocked(int level) { return card(level)->getChildByName("lockSprite"); }

    static void enterMap();
    /// Leaves the map for the title, if it shows, and opens it afresh.
    static void reenterMap();
    /// The button of an open chapter on the map, or null.
    static vorla::Node* chapterButton(int chapter);
    static void openChapter(int chapter);
    /// Taps the level's card on the open level pages.
    static void pressCard(int level);
    /// Starts a level from the map's way in, and waits until it plays.
    static GameScene& play(int level);
    /// Steps the level frame by frame; unlike `Harness::stepUntil` it waits for no pictures.
    static void playUntil(const std::string& what, const std::function<bool()>& isReached);
    /// Plays the level that has just started to its end, well or not at all.
    static bool finish(bool wins);

    /// As if the player had won the levels with that many stars each.
    static void winLevels(int first, int last, int stars);

    std::string m_Folder;
    std::optional<Harness> m_Game;
};
