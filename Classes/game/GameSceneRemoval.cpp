/*
 * Takes balls out of the chains, scores them and bursts them. A removed ball leaves its chain at
 * once and is flagged m_Removed, but stays in the scene until removeDestoriedBall, so that labels,
 * items and effects can still use its position. Matches and items clear balls directly through
 * clearball and clearByItem, while queued requests are worked off by handleNeedRemoveBalls.
 */
#include <algorithm>

#include "common/VoiceControl.h"
#include "engine/core/Console.h"
#include "engine/scene/Actions.h"
#include "game/BallControl.h"
#include "game/CurrentLevel.h"
#include "game/EffectControl.h"
#include "game/GameScene.h"
#include "game/ItemControl.h"
#include "game/Placement.h"
#include "game/ScoreControl.h"
#include "game/UIGameLayer.h"
#include "game/ZOrder.h"
#include "shell/widgets/KepLabel.h"

using namespace vorla;

namespace {

constexpr int kMatchPoints = 10;
constexpr int kComboPoints = 20;
constexpr int kItemPoints = 50;
constexpr float kSecondsBetweenLabels = 0.06f;

/// A shot whose target has gone takes that ball's place.
void inheritPlace(BallSprite& shot, const BallSprite& target) {
    shot.setPlace(target.getPlace());
    shot.m_Wave = target.m_Wave;
    shot.m_Line = target.m_Line;
    shot.setLocalZOrder(target.getLocalZOrder());
    shot.setBallMoveState(BallMoveState::Follower);
    shot.setBallDirect(target.getBallDirect());
    shot.setCurrentSpeed(target.getCurrentSpeed());
    shot.setRotation(target.getRotation());
}

bool isThruster(const BallSprite* ball) {
    return ball->m_IsThruster;
}

}  // namespace

// The range includes both ends, and last must lie within the chain. An unknown line or a reversed
// range takes nothing and gives an empty list. The caller must pass the result to
// removeDestoriedBall, or the sprites stay on screen.
BallList GameScene::destoryball(int first, int last, int line, ClearBallType type, int combo) {
    BallList taken;
    if (line >= 0 && line < getLineCount() && first <= last) takeOutOfChain(first, last, line, taken);
    scoreRemoval(taken, type, combo);
    return taken;
}

void GameScene::takeOutOfChain(int first, int last, int line, BallList& taken) {
    BallList& chain = m_LineBalls[line];
    // The flags must be set before the loop over m_ShoveRecords, which finds the shots to move up
    // by their flagged targets.
    for (int index = first; index <= last; ++index) taken.emplace_back(chain[index])->m_Removed = true;
    chain.erase(chain.begin() + first, chain.begin() + last + 1);

    for (const ShoveRecord& record : m_ShoveRecords) {
        if (!record.target->m_Removed) continue;
        inheritPlace(*record.shot, *record.target);
        chain.insert(chain.begin() + first, record.shot);
    }
    // Dropping the used records keeps a shot from entering a chain twice.
    std::erase_if(m_ShoveRecords, [](const ShoveRecord& record) { return record.target->m_Removed; });
    // Waits until the shots are in, because handleNeedRemoveBalls relies on each ball's stored
    // index to find the next one to take.
    m_BallControl->updateIndexInLine(line);
    updateCombData();
}

// An item pays 50 a ball, a match 10, or 20 from combo 1 on; a match below kSmallestMatch pays
// nothing. On a boss level the combo and the sound still count, but no points are given.
void GameScene::scoreRemoval(const BallList& balls, ClearBallType type, int combo) {
    int points = kItemPoints;
    if (type != ClearBallType::Item) {
        if (type != ClearBallType::Match || std::ssize(balls) < kSmallestMatch) return;
        if (combo >= 1) ScoreControl::shared()->addComb();
        VoiceControl::shared()->playEffect("blast.mp3", false, 1 + 0.05f * static_cast<float>(combo));
        points = combo >= 1 ? kComboPoints : kMatchPoints;
    }
    if (isBossLevel()) return;

    float delay = 0;
    for (const BallSprite* ball : balls) {
        ScoreControl::shared()->addTotalScore(points);
        showScoreLabelEffect(points, ball->getIndexColor(), ball->getPosition(), delay);
        // Three balls show their labels after 0, 0.06 and 0.12 s.
        delay += kSecondsBetweenLabels;
    }
}

void GameScene::removeDestoriedBall(BallList& balls) {
    // A thruster goes quietly; the others first set off their items, and then all burst together.
    for (BallSprite* ball : balls) {
        if (isThruster(ball)) ball->removeFromParent();
    }
    std::erase_if(balls, isThruster);
    if (balls.empty()) return;

    // An empty chain counts as all thrusters, so this is true only if some line still holds an
    // ordinary ball.
    const bool ballsRemain = std::ranges::any_of(
        m_LineBalls, [](const BallList& chain) { return !std::ranges::all_of(chain, isThruster); });
    for (BallSprite* ball : balls) {
        if (ball->m_ItemType != BallItemType::None)
            m_ItemControl->activeItem(ball, ball->m_ItemType, ballsRemain);
    }
    for (BallSprite* ball : balls) EffectControl::shared()->boom(ball->getPosition(), ball->getIndexColor());
    for (BallSprite* ball : balls) ball->removeFromParent();
    balls.clear();
}

void GameScene::clearball(int first, int last, int line, int combo) {
    BallList balls = destoryball(first, last, line, ClearBallType::Match, combo);
    removeDestoriedBall(balls);
}

void GameScene::clearByItem(int line, const std::function<bool(const BallSprite&)>& isPicked) {
    const BallList& chain = m_LineBalls[line];
    BallList destroyed;
    // The index stays put after a removal, because the next ball has moved into it: with ball 2
    // gone, the former ball 3 is tested as ball 2. Bursting waits until after the scan, so items
    // do not go off in the middle of it.
    for (int index = 0; index < std::ssize(chain);) {
        if (!chain[index]->m_IsThruster && isPicked(*chain[index])) {
            destroyed.push_back(destoryball(index, index, line, ClearBallType::Item, 0).front());
        } else {
            ++index;
        }
    }
    removeDestoriedBall(destroyed);
}

void GameScene::handleNeedRemoveBalls() {
    // Emptying the queue first means that requests added while these are handled wait for the next
    // call.
    for (const RemoveRequest& request : std::exchange(m_RemoveRequests, {})) {
        // Since the scan, some of the balls may have gone, and others may have come between them.
        BallList taken;
        for (const BallSprite* ball : request.balls) {
            if (!ball->m_Removed)
                takeOutOfChain(ball->getIndexPosInLine(), ball->getIndexPosInLine(), request.line, taken);
        }
        // Scores what was really taken: a request that lost balls to something else may fall below
        // kSmallestMatch, and then bursts without points.
        scoreRemoval(taken, ClearBallType::Match, request.combo);
        removeDestoriedBall(taken);
    }
}

void GameScene::showScoreLabelEffect(int points, int color, Vec2 position, float delay) {
    const BallColor* look = BallColor::find(color);
    if (!look) return;

    KepLabel* label =
        place(*this, KepLabel::create(look->digitFont), position + Vec2{0, m_BallSize / 2}, z::kAnnouncement);
    label->setString(format("+%d", points));
    label->setAnchorPoint(anchor::kMiddle);
    label->setCascadeOpacityEnabled(true);
    label->setScale(0);
    label->runAction(act::sequence(
        act::delay(delay), act::scaleTo(0.066f, 1.2f), act::scaleTo(0.03f, 1), act::delay(0.23f),
        act::together(act::moveBy(0.23f, {0, 20}), act::fadeOut(0.23f)), act::removeSelf()));
    // Added at once, without waiting for the label's delay. A colour without a look has returned
    // above and adds nothing here.
    m_GameLayer->AddScore(points);
}
