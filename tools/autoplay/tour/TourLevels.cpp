/*
 * Takes the pictures inside levels: worlds, items, bosses and the epic banner, then the pause,
 * defeat and win panels. Levels are chosen by what they contain, not by number, apart from the
 * tutorial and the rate prompt. A visit starts a level, brings about the state it wants, lets some
 * frames pass so that it shows, and takes the picture. Settings such as the colour-blind option
 * and the host's answers outlive a level, so each visit puts back what it changed.
 */
#include <array>
#include <span>
#include <stdexcept>

#include "data/Data_Option.h"
#include "data/Globals.h"
#include "data/Level.h"
#include "engine/core/Console.h"
#include "engine/scene/EventDispatcher.h"
#include "game/BallPath.h"
#include "game/GameScene.h"
#include "game/ItemControl.h"
#include "game/PlayerRecords.h"
#include "player/Run.h"
#include "tour/TourGuide.h"

using namespace vorla;

namespace {

constexpr int kWorldCount = 6;
constexpr int kTutorialLevel = 1;
constexpr int kRatePromptLevel = 3;

struct ItemVisit {
    BallItemType type;
    const char* name;
};
constexpr std::array kTimedItems{ItemVisit{BallItemType::Slow, "slow"}, ItemVisit{BallItemType::Stop, "stop"},
                                 ItemVisit{BallItemType::Rollback, "rollback"},
                                 ItemVisit{BallItemType::Bomb, "bomb"}};
constexpr std::array kSpecialShots{ItemVisit{BallItemType::Transform, "transform"},
                                   ItemVisit{BallItemType::SameColor, "same-colour"},
                                   ItemVisit{BallItemType::Sniper, "sniper"}};

// Neither tutorial, boss nor epic, so that nothing special covers the picture. Levels count from 1
// and `swi` from 0, hence the - 1.
bool isPlain(int level) {
    return level != kTutorialLevel && !Level::checkBossLevel(level) && Level::swi[level - 1].isEpic == 0;
}

/// The first ordinary level whose scenery is that world's. The map must have been built.
int levelOfWorld(int world) {
    for (int level = 1; level <= kLevelCount; ++level) {
        if (isPlain(level) && Level::getInstance()->getMapBgOfLevel(level) == world) return level;
    }
    throw std::runtime_error(format("no level lies in world %d", world));
}

int firstLevelWhere(const char* what, const std::function<bool(int)>& fits) {
    for (int level = 1; level <= kLevelCount; ++level) {
        if (fits(level)) return level;
    }
    throw std::runtime_error(format("no level has %s", what));
}

int bossLevel(int boss) {
    return firstLevelWhere("that boss", [&](int level) { return Level::getBossId(level) == boss; });
}

int epicLevel() {
    return firstLevelWhere("an epic", [](int level) {
        // A level that is both epic and a boss level is passed over.
        return Level::swi[level - 1].isEpic != 0 && !Level::checkBossLevel(level);
    });
}

int plainLevel() {
    return levelOfWorld(1);
}

void setColourBlind(bool on) {
    Data_Option& options = *optionRecord();
    options.m_ColorBlindState = on ? 1 : 0;
    options.SaveColorBlindState();
}

}  // namespace

// Waits for the state Playing before it counts `seconds`, so the opening does not use up the time
// meant for the chains. Take the returned scene anew after each start, as the next one replaces
// it.
GameScene& TourGuide::startLevel(int level, float seconds) {
    GameScene& scene = Harness::goToLevel(level);
    Harness::stepUntil("the level's start", [] { return gameState == GameState::Playing; });
    settle(seconds);
    return scene;
}

BallSprite& TourGuide::ballInView(const GameScene& scene, int place) {
    const int hidden = scene.m_BallPath->getHidePointNumber();
    std::vector<BallSprite*> inView;
    for (BallSprite* ball : scene.m_LineBalls.at(0)) {
        // Thrusters are left out, and so are balls less than about 100 path points past the hidden
        // stretch.
        if (!ball->m_IsThruster && ball->m_PointIndex > hidden + 100) inView.push_back(ball);
    }
    if (inView.size() <= static_cast<std::size_t>(place)) throw std::runtime_error("too few balls in view");
    // Counts from the middle of those in view: of 20 balls, place 0 is index 10 and place 6 is
    // index 16.
    return *inView[inView.size() / 2 + place];
}

// The host's answers and the flag change together: the answers choose the panel's layout, the flag
// makes picture() paint the card. Each call with true needs one with false after it, or later
// panels keep the ad.
void TourGuide::setNativeAd(bool on) {
    // Under a native ad the panels also take the place of a full-screen one.
    m_Game.host().answer("canPlayNativeAd", on ? 1 : 0);
    m_Game.host().answer("getNativeWithNgs", on ? 1 : 0);
    m_NativeAd = on;
}

void TourGuide::visitLevels() {
    visitWorlds();
    visitColourBlindBalls();
    visitItems();
    visitBosses();
    visitEpicBanner();
}

void TourGuide::visitWorlds() {
    for (int world = 1; world <= kWorldCount; ++world) {
        startLevel(levelOfWorld(world));
        picture(format("world-%d", world));
    }
}

void TourGuide::visitColourBlindBalls() {
    setColourBlind(true);
    startLevel(plainLevel());
    picture("colour-blind");
    // The option was saved, not just set, so it would stay on for the pictures that follow.
    setColourBlind(false);
}

void TourGuide::visitItems() {
    GameScene& scene = startLevel(plainLevel(), 10);
    int place = 0;
    // The two arrays differ in length and so in type; spans let one loop take both. `place` runs
    // on from 0 to 6 across them, which gives each of the seven items a ball of its own.
    for (const auto& items :
         {std::span<const ItemVisit>(kTimedItems), std::span<const ItemVisit>(kSpecialShots)}) {
        for (const ItemVisit& item : items)
            scene.m_ItemControl->giveItem(&ballInView(scene, place++), item.type);
    }
    settle(1);
    picture("items-on-balls");

    // Each in a level of its own, so that the captions of one do not cover the next.
    for (const ItemVisit& item : kTimedItems) {
        GameScene& fresh = startLevel(plainLevel(), 10);
        fresh.m_ItemControl->activeItem(&ballInView(fresh), item.type, true);
        settle(0.5f);
        picture(std::string("item-") + item.name);
    }
    for (const ItemVisit& item : kSpecialShots) {
        GameScene& fresh = startLevel(plainLevel(), 10);
        // The item only changes what the cannon fires next, so a shot must follow before its
        // effect can be seen.
        fresh.m_ItemControl->activeItem(&ballInView(fresh), item.type, true);
        settle(0.2f);
        fireSpecialShot(fresh, item.name);
    }
}

/// Aims at a ball with the finger down, which shows the aim line, then lets go and fires.
void TourGuide::fireSpecialShot(GameScene& scene, const std::string& name) {
    EventDispatcher& input = *EventDispatcher::getInstance();
    // Touches are given in world space, while a ball's position is relative to its parent. The
    // point is taken once and used for both touches, so the aim does not shift between them
    // although the chain rolls on.
    const Vec2 target = scene.convertToWorldSpace(ballInView(scene).getPosition());
    input.dispatchTouch(TouchPhase::Began, target);
    settle(0.3f);
    picture("aim-line-" + name);
    input.dispatchTouch(TouchPhase::Ended, target);
    // Short, to catch the shot's effect before it is over.
    settle(0.15f);
    picture("item-" + name);
}

void TourGuide::visitBosses() {
    for (int boss = 1; boss <= 2; ++boss) {
        startLevel(bossLevel(boss), 6);
        picture(format("boss-%d", boss));
    }
}

void TourGuide::visitEpicBanner() {
    // startLevel would return only once play is on, which is too late for a banner shown at the
    // opening.
    Harness::goToLevel(epicLevel());
    waitFor("epicMarskLayer");
    settle(0.8f);
    picture("epic-banner");
}

void TourGuide::visitPanels() {
    visitPauses();
    visitDefeats();
    visitWins();
}

void TourGuide::visitPauses() {
    // The first press of the back key opens the panel and the second closes it, so play goes on
    // and the same level can be paused again.
    const auto pause = [this](const std::string& name) {
        Harness::pressBack();
        settle(1);
        picture(name);
        Harness::pressBack();
        settle(0.5f);
    };
    startLevel(plainLevel());
    pause("pause");
    setNativeAd(true);
    pause("pause-native");
    setNativeAd(false);
    startLevel(bossLevel(1));
    pause("pause-boss");
}

void TourGuide::visitDefeats() {
    // Calls the defeat directly after three seconds of play, then waits for the panel that should
    // come. Naming the panel makes the run fail if another one appears instead.
    const auto lose = [this](int level, const std::string& panel) {
        startLevel(level, 3).handleGameDefeat();
        waitFor(panel);
        settle(1.5f);
    };
    // The third defeat in a row at one level offers a revive.
    m_Game.host().answer("canPlayVideo", 1);
    // plainLevel() gives the same level each time, so these three defeats count as a row. The
    // first two must end in the failed panel and the third in the revive offer; another level in
    // between would break the row.
    lose(plainLevel(), "UIDialogStageFailed");
    picture("fail");
    lose(plainLevel(), "UIDialogStageFailed");
    lose(plainLevel(), "UIDialogReverse");
    picture("revive");
    // Declining the revive leads on to the failed panel, which must be up before the next level
    // starts.
    Harness::pressBack();
    waitFor("UIDialogStageFailed");
    m_Game.host().answer("canPlayVideo", 0);

    lose(bossLevel(2), "UIDialogStageFailed");
    picture("fail-boss");
    setNativeAd(true);
    lose(plainLevel(), "UIDialogStageFailed");
    picture("fail-native");
    setNativeAd(false);
}

void TourGuide::visitWins() {
    // Wins by real play. It uses goToLevel and not startLevel, because playLevel itself waits for
    // the route flash, which is over once the state is Playing. The fixed seed gives the player
    // the same chances in each run. A run that gets stuck throws just as a loss does.
    const auto win = [this](int level) {
        const GameScene& scene = Harness::goToLevel(level);
        if (::playLevel(scene, Skill::Expert, 1).result != Result::Win)
            throw std::runtime_error(format("lost level %d", level));
        waitFor("UIDialogStageWin");
        settle(1.2f);
    };
    win(plainLevel());
    picture("win");
    win(kRatePromptLevel);
    // The prompt comes on top of the win panel that win() has already waited for.
    waitFor("ratePanel");
    settle(0.5f);
    picture("rate-prompt");

    setNativeAd(true);
    win(plainLevel());
    picture("win-native");
    setNativeAd(false);

    // A boss level is not played out but ended as won by the game's own call, which saves a long
    // fight.
    startLevel(bossLevel(1), 3).gameOver(true);
    waitFor("UIDialogStageWin");
    settle(1.2f);
    picture("win-boss");
}
