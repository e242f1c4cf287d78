/*
 * Decides when a level is won or lost, clears shots and items off the board, and moves `gameState`
 * on from there. A win leads to the tally or to the boss's death, a defeat to the revive offer or
 * to the balls running out, and `gameOver` to the result. `gameReborn` returns to play from the
 * offer. The count of defeats is kept outside the layer, so replaying a level does not reset it.
 */
#include <algorithm>

#include "engine/core/Console.h"
#include "engine/scene/Actions.h"
#include "game/BallControl.h"
#include "game/BossControl.h"
#include "game/CurrentLevel.h"
#include "game/GameScene.h"
#include "game/ItemControl.h"
#include "game/ScoreControl.h"
#include "game/ShadowControl.h"
#include "game/UIGameLayer.h"
#include "platform/ADCall.h"

using namespace vorla;

namespace {

/// Path points before the end: where a front ball loses the level, and where a last ball has run out.
constexpr int kDefeatMargin = 20;
constexpr int kRunOutMargin = 10;

constexpr int kDefeatsBeforeOffer = 3;
constexpr int kReviveByVideo = 1;
constexpr int kReviveByRating = 2;

/// Defeats in a row at one level. It outlives the scene, but not the process.
struct {
    int level = 0;
    int defeats = 0;
} losingStreak;

// On a path of 500 points a margin of 20 is reached from index 480 on. `ssize` is signed, so a
// path shorter than the margin gives a negative limit instead of a huge one.
bool hasReached(const BallSprite& ball, const Polyline& path, int margin) {
    return ball.m_PointIndex >= std::ssize(path) - margin;
}

}  // namespace

bool GameScene::checkGameVictory() const {
    if (isBossLevel()) return m_BossControl->getBossState() == BossState::Dying;
    // An empty path is not enough, since its balls may not have come out yet; its flag in
    // `m_LineEmitted` must be set too.
    return std::ranges::all_of(m_LineBalls, &BallList::empty) &&
           std::find(m_LineEmitted.begin(), m_LineEmitted.end(), false) == m_LineEmitted.end();
}

void GameScene::handleGameVictory() {
    handleClearWhenGameEnd();
    if (!isBossLevel()) {
        ScoreControl::shared()->endscore();
        gameState = GameState::WinTally;
        return;
    }
    for (const BallList& chain : m_LineBalls) {
        for (BallSprite* ball : chain) ball->runAction(act::fadeOut(1));
    }
    // These shots are held in a list of their own, so the loop over the chains does not reach
    // them.
    for (const ShoveRecord& record : m_ShoveRecords) record.shot->runAction(act::fadeOut(1));
    m_ShadowControl->hideAllShadow(1);
    gameState = GameState::BossDying;
}

bool GameScene::checkGameDefeat() const {
    // One chain is enough to lose, and its front ball decides. `checkDefeatPushBallOver` is the
    // opposite: it waits for the last ball of every chain.
    return std::ranges::any_of(m_LineBalls, [this](const BallList& chain) {
        return !chain.empty() &&
               hasReached(*chain.front(), m_LinePoints[chain.front()->m_Line], kDefeatMargin);
    });
}

void GameScene::handleGameDefeat() {
    handleClearWhenGameEnd();
    // An accepted offer returns before the run-out, so the thrusters stay on the board for a
    // revived game.
    if (const int offer = checkRebornAvailable(); offer > 0) return handleRebornSelect(offer);
    gameState = GameState::RunOut;
    removeAllThrusters();
    if (isBossLevel()) m_BossControl->bossExitOut();
}

void GameScene::removeAllThrusters() {
    for (int line = 0; line < getLineCount(); ++line) {
        // The walk goes from the highest index down because `clearball` takes the ball out of the
        // list; the indices still to come keep their meaning.
        for (int index = static_cast<int>(m_LineBalls[line].size()) - 1; index >= 0; --index) {
            if (m_LineBalls[line][index]->m_IsThruster) clearball(index, index, line, 0);
        }
    }
}

bool GameScene::checkDefeatPushBallOver() const {
    return std::ranges::all_of(m_LineBalls, [this](const BallList& chain) {
        return chain.empty() || hasReached(*chain.back(), m_LinePoints[chain.back()->m_Line], kRunOutMargin);
    });
}

void GameScene::handleClearWhenGameEnd() {
    // Shots can shove a held chain into its hole, and it must then be free to run out.
    NewPlayerGuide = false;
    m_ItemControl->clearItemGameOver();
    for (BallSprite* shot : m_ShotBalls) shot->removeFromParent();
    m_ShotBalls.clear();
    m_ShotAngles.clear();
    unloadSpecialShot();
}

void GameScene::finishLevel(bool won) {
    gameState = GameState::Over;
    if (!isBossLevel()) ScoreControl::shared()->setTotalscore();
    m_GameLayer->GameOver(won, won && isBossLevel() ? 0 : ScoreControl::shared()->getCurrentGetStar());
}

void GameScene::gameOver(bool won) {
    if (!won) {
        finishLevel(false);
    } else if (isBossLevel()) {
        runAction(act::sequence(act::delay(4), act::call([this] { finishLevel(true); })));
    } else {
        ScoreControl::shared()->endscore();
    }
    // After a boss is beaten the result waits 4 seconds, and the state must already say that the
    // level is over.
    gameState = GameState::Over;
}

int GameScene::checkRebornAvailable() {
    if (isBossLevel()) return 0;
    if (losingStreak.level != scene_num) losingStreak = {scene_num, 0};
    // The count goes up even when no video can be played. Defeats one and two give 0; the third
    // gives the video mode if one is ready, and otherwise the next defeat asks again.
    return ++losingStreak.defeats >= kDefeatsBeforeOffer && ADCall::canplayvedio() == 1 ? kReviveByVideo : 0;
}

void GameScene::handleRebornSelect(int type) {
    if (type < kReviveByVideo) return;
    // Making the offer restarts the count, so three more defeats are needed for another.
    if (type <= kReviveByRating) losingStreak.defeats = 0;
    gameState = GameState::ReviveOffer;
    m_BallControl->setTotalBallDirectionStop();
    m_GameLayer->ShowDialogReverse(type);
}

// Shots and any loaded special shot were already cleared on defeat, so none of them carries over.
void GameScene::gameReborn() {
    console::log("gameReborn");
    m_Reborn = true;
    gameState = GameState::Playing;
    m_ItemControl->intoRebornEffect();
}
