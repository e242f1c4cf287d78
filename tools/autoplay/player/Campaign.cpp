/*
 * Plays through the levels in order, working the menus as a player would and reading the stage
 * records to see what is won. For each level not yet won, playCampaign() enters it from the map,
 * hands over to `play`, and returns to the map from the result panel. When a gate lacks stars, an
 * earlier level is played instead and the gate is tried again afterwards. Each helper expects the
 * screen that the one before it left, so their order matters.
 */
#include "player/Campaign.h"

#include <stdexcept>

#include "common/VisibleRect.h"
#include "data/Data_Stage.h"
#include "data/Level.h"
#include "engine/core/Console.h"
#include "engine/ui/Button.h"
#include "game/GameScene.h"
#include "game/PlayerRecords.h"
#include "harness/Harness.h"

using namespace vorla;

namespace {

constexpr int kMostAttempts = 200;
constexpr int kMostSlides = 50;
constexpr int kAllStars = 3;
/// Long enough for any screen to finish its entrance.
constexpr int kSettleFrames = 3 * Harness::kFramesPerSecond;

// Turns a missing node into an exception that names it, so a changed layout stops the run at the
// step concerned.
Node& require(Node* node, const char* what) {
    if (!node) throw std::runtime_error(format("found no %s", what));
    return *node;
}

void press(Node* node, const char* what) {
    Harness::tap(require(node, what));
    Harness::step(kSettleFrames);
}

Node* findButton(const std::function<bool(Node&)>& fits) {
    return Harness::find([&](Node& node) { return dynamic_cast<ui::Button*>(&node) && fits(node); });
}

void pressChapterOf(int level) {
    const int chapter = Level::getInstance()->getChapterWithLevel(level);
    Node& button =
        require(findButton([&](Node& node) { return node.getTag() == chapter; }), "chapter button");
    const Vec2 center = VisibleRect::center();
    // Slides until the button is within nine tenths of center.x from the middle. With center.x at
    // 480 and the button at x 1200, the offset is 720, over the limit of 432, so the finger goes
    // left from 480 to 240. The offset is measured anew after each slide.
    for (int slides = 0; slides < kMostSlides; ++slides) {
        const float offset = Harness::centerOf(button).x - center.x;
        if (std::abs(offset) < center.x * 0.9f) break;
        const Vec2 finger{center.x, center.y / 8};
        Harness::slide(finger, finger - Vec2{std::copysign(center.x / 2, offset), 0});
    }
    press(&button, "chapter button");
}

// Does not wait for things to settle as press() does; enterLevel() looks for the unlock panel
// right after it.
void pressCardOf(int level) {
    Harness::tap(require(
        findButton([&](Node& node) { return node.getName() == "levelBtn" && node.getTag() == level; }),
        "level card"));
    Harness::step();
}

/// False if the stars did not suffice, and the panel is still open.
bool unlockWithStars() {
    Harness::step(kSettleFrames);
    press(findButton([](Node& node) { return node.getParent()->getName() == "Gamelevelunlock_bg"; }),
          "unlock button");
    return !Harness::find("MapUnlockLayer");
}

void enterMapFromTitle() {
    Harness::waitForScene("UIHomeScene");
    Harness::step(kSettleFrames);
    Harness::tap(require(Harness::find("btn_T_play"), "start button"));
    Harness::waitForScene("UIMapScene");
}

/// From the map. False, and back on the map, if the level needs more stars.
bool enterLevel(int level) {
    Harness::step(kSettleFrames);
    // Either the chapter button or the level card may bring up the unlock panel, so it is looked
    // for after both. Once a gate opens, the loop looks again at what is showing, since the pages
    // may or may not be open by then.
    while (Harness::isShowing("UIMapScene")) {
        if (!Harness::find("LevelSelectLayer")) pressChapterOf(level);
        if (!Harness::find("MapUnlockLayer")) pressCardOf(level);
        if (!Harness::find("MapUnlockLayer")) break;
        if (unlockWithStars()) continue;
        // Going back from here ends at the title screen, so the map has to be entered again before
        // the caller can pick another level.
        Harness::pressBack();
        enterMapFromTitle();
        return false;
    }
    Harness::waitForScene("GameScene");
    return true;
}

void leaveResultPanel() {
    Harness::step(kSettleFrames);
    // The rate prompt has to go first, or the back key would not be meant for the result panel.
    if (Node* later = Harness::find("laterBtn")) press(later, "later button");
    Harness::pressBack();
    Harness::waitForScene("UIMapScene");
}

StageInfo stageOf(int level) {
    return stageRecord()->GetStageInfo(level - 1);
}

/// The next level after `previous`, going round those below `limit`, that still has a star to give.
int nextToImprove(int previous, int limit) {
    for (int count = 0; count < limit - 1; ++count) {
        // Starts just after `previous` and wraps round, so replays are spread over the levels.
        // With limit 5 and previous 2 it tries 3, 4, 1 and 2. Boss levels are passed over, and
        // limit 1 leaves nothing to try, so it throws.
        const int level = (previous + count) % (limit - 1) + 1;
        if (stageOf(level).stars.GetValue() < kAllStars && !Level::getInstance()->checkBossLevel(level))
            return level;
    }
    throw std::runtime_error(format("level %d needs more stars than there are", limit));
}

}  // namespace

void playCampaign(int last, const std::function<void()>& play) {
    enterMapFromTitle();
    int replayed = 0;
    for (int level = 1; level <= last; ++level) {
        // Levels already won are skipped, so a campaign can start from saved progress. Replays for
        // stars count as attempts at the level behind the gate.
        for (int attempts = 0; stageOf(level).played.GetValue() != 1; ++attempts) {
            if (attempts == kMostAttempts) throw std::runtime_error(format("gave up on level %d", level));
            // `replayed` is kept across levels, so the next search goes on from there. After a
            // replay the loop checks `level` again, not the one just played.
            if (!enterLevel(level)) enterLevel(replayed = nextToImprove(replayed, level));
            play();
            leaveResultPanel();
        }
    }
}
