/*
 * Drives the whole game through stepped frames, taps and the back key, as a base for fixtures that
 * test screens. The launched game is kept in m_Game, while the static helpers reach it through
 * Harness, so a launch has to come first. Each press is followed by a settling time, which lets
 * the next lookup see the screen after its transition. Nodes are found by name, tag or the picture
 * they show, and several helpers throw when one is missing, which ends the test there.
 */
#include "ui/ScreenTest.h"

#include <filesystem>

#include "data/Data_Stage.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "game/GameScene.h"
#include "game/PlayerRecords.h"
#include "player/Player.h"
#include "shell/widgets/KepLabel.h"
#include "support/TempFolder.h"

using namespace vorla;

namespace {

bool isBelow(const Node& node, const Node& root) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (above == &root) return true;
    }
    return false;
}

}  // namespace

// Folder and launch are separate steps so that a fixture can override this, make only the folder,
// and launch later on the same save.
void ScreenTest::SetUp() {
    makeSaveFolder();
    launch();
}

void ScreenTest::makeSaveFolder() {
    m_Folder = makeTempFolder("tavo-ui");
}

void ScreenTest::launch() {
    // emplace destroys a game still held before it builds the next one; the save folder is not
    // touched, so a second launch finds what the first one saved.
    m_Game.emplace(Harness::Settings{.saveFolder = m_Folder});
    settle();
}

void ScreenTest::TearDown() {
    // The game is destroyed while its save folder still exists; only then is the folder deleted.
    m_Game.reset();
    std::filesystem::remove_all(m_Folder);
}

std::vector<std::string> ScreenTest::textsOf(const std::string& method) const {
    std::vector<std::string> texts;
    for (const RecordingHost::Arguments& call : host().callsOf(method)) {
        // A call without arguments counts as an empty text. The first argument must otherwise be a
        // string, since std::get throws on another type.
        texts.push_back(call.empty() ? "" : std::get<std::string>(call.front()));
    }
    return texts;
}

void ScreenTest::settle(float seconds) {
    Harness::step(static_cast<int>(seconds * Harness::kFramesPerSecond));
}

Node& ScreenTest::need(const std::string& name) {
    Node* node = Harness::find(name);
    if (!node) throw std::runtime_error("nothing visible is called " + name);
    return *node;
}

ui::Button* ScreenTest::findButton(const std::string& picture, const std::string& within) {
    // A picture is recognised by the identity of its cached frame, not by a name stored on the
    // button. The search is limited to nodes below `within`, because the same picture may be used
    // elsewhere; the result is null if no button there shows it.
    const SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(picture);
    const Node& root = need(within);
    return dynamic_cast<ui::Button*>(Harness::find([&](Node& node) {
        const auto* button = dynamic_cast<ui::Button*>(&node);
        return button && button->getPicture() == frame && isBelow(node, root);
    }));
}

void ScreenTest::press(Node& node) {
    Harness::tap(node);
    settle();
}

bool ScreenTest::shows(const Node& node, const std::string& picture) {
    // An unknown picture gives a null frame; the `frame &&` checks below keep it from matching a
    // node that has no picture itself.
    const SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(picture);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return frame && sprite->getSpriteFrame() == frame;
    if (const auto* image = dynamic_cast<const ui::ImageView*>(&node))
        return frame && image->getPicture() == frame;
    if (const auto* button = dynamic_cast<const ui::Button*>(&node))
        return frame && button->getPicture() == frame;
    return false;
}

std::string ScreenTest::textOf(const Node& label, const std::string& prefix) {
    std::string text;
    for (const Node* glyph : label.getChildren()) {
        // Each glyph is compared with the pictures of these twelve characters. The file name uses
        // the word for the character, or the character itself where the word is "null": with
        // prefix "n_", a 7 without a word is looked up as "n_7.png". Glyphs that match nothing add
        // nothing.
        for (const char character : std::string_view("0123456789/x")) {
            const std::string word = KepLabel::getSymbolStr(character);
            if (shows(*glyph, prefix + (word == "null" ? std::string(1, character) : word) + ".png"))
                text += character;
        }
    }
    return text;
}

void ScreenTest::enterMap() {
    press("btn_T_play");
    Harness::waitForScene("UIMapScene");
    settle();
}

void ScreenTest::reenterMap() {
    // Back is pressed only on the map; on the title it would ask to quit.
    if (Harness::isShowing("UIMapScene")) Harness::pressBack();
    Harness::waitForScene("UIHomeScene");
    enterMap();
}

Node* ScreenTest::chapterButton(int chapter) {
    return Harness::find([&](const Node& node) {
        // The tag alone is not enough: level cards carry their level as a tag too, but their name
        // "levelBtn" has no underscore.
        return node.getTag() == chapter && node.getName().find('_') != std::string::npos;
    });
}

void ScreenTest::openChapter(int chapter) {
    Node* button = chapterButton(chapter);
    if (!button) throw std::runtime_error("chapter " + std::to_string(chapter) + " is not open");
    press(*button);
}

std::string ScreenTest::numberOn(const Node& node, const std::string& prefix) {
    for (const Node* part : node.getChildren()) {
        if (dynamic_cast<const KepLabel*>(part)) return textOf(*part, prefix);
    }
    return "";
}

Node* ScreenTest::card(int level) {
    return Harness::find(
        [&](const Node& node) { return node.getName() == "levelBtn" && node.getTag() == level; });
}

int ScreenTest::starsOnCard(int level) {
    int stars = 0;
    for (const Node* part : card(level)->getChildren()) {
        // Stars are the children of the card's visible parts, so a part holding three nodes adds
        // 3. The level's digit label is skipped because its glyphs are children as well. The card
        // must be on show.
        if (dynamic_cast<const KepLabel*>(part) || !part->isVisible()) continue;
        stars += static_cast<int>(part->getChildren().size());
    }
    return stars;
}

void ScreenTest::pressCard(int level) {
    Node* found = card(level);
    if (!found) throw std::runtime_error("no card for level " + std::to_string(level));
    press(*found);
}

void ScreenTest::playUntil(const std::string& what, const std::function<bool()>& isReached) {
    constexpr int kLongestPlay = 15 * 60 * Harness::kFramesPerSecond;
    // The condition is asked before every step, so it may also act on the game, as the one in
    // finish() does. The limit is fifteen minutes of game time, counted in frames.
    for (int frame = 0; !isReached(); ++frame) {
        if (frame == kLongestPlay) throw std::runtime_error("played in vain for " + what);
        Harness::step();
    }
}

GameScene& ScreenTest::play(int level) {
    GameScene& scene = Harness::goToLevel(level);
    Harness::stepUntil("the level's start", [] { return gameState == GameState::Playing; });
    return scene;
}

bool ScreenTest::finish(bool wins) {
    Player player(*GameScene::shared(), wins ? Skill::Expert : Skill::Idle, 1);
    bool lost = false;
    playUntil("the level's end", [&] {
        // RunOut is remembered because the loop ends only at Over, when the state no longer tells
        // a loss from a win.
        lost = lost || gameState == GameState::RunOut;
        player.act();
        return gameState == GameState::Over;
    });
    settle();
    // True when the level ended as asked: a win gives lost = false against wins = true, a loss the
    // reverse.
    return lost != wins;
}

void ScreenTest::winLevels(int first, int last, int stars) {
    Data_Stage& stages = *stageRecord();
    // Runs one level past `last` to open the next one without marking it played: winLevels(1, 16,
    // 2) gives 16 levels two stars each and opens level 17. Records count from 0, hence level - 1.
    for (int level = first; level <= last + 1; ++level) {
        StageInfo stage = stages.GetStageInfo(level - 1);
        stage.open = 1;
        if (level <= last) {
            stage.played = 1;
            stage.stars = stars;
        }
        stages.SetStageInfo(stage);
    }
}
