/*
 * Gives the driving balls of each chain a target speed and a step by which their current speed
 * approaches it. Each wave gets two passes: a forward one from its rear and a backward one from
 * its front. Forward speed depends on how far along the path the segment's first ball stands, and
 * working it out can also end a wave's rush, which m_RushOver remembers per path.
 */
#include <ranges>

#include "data/Globals.h"
#include "data/Level.h"
#include "game/BallControl.h"
#include "game/BossControl.h"
#include "game/GameScene.h"
#include "game/HelpControl.h"
#include "game/ItemControl.h"
#include "game/LineControl.h"

namespace {

constexpr int kRunOutSpeed = 1200;
constexpr int kPullBackSpeed = 1000;
constexpr int kRollBackSpeed = 100;
constexpr int kTutorialLevel = 1;

/// From this speed on, it changes by that much each frame.
struct SpeedStep {
    int from;
    int change;
};
// The first row whose `from` does not exceed the current speed applies, so rows must stay in
// descending order. A ball braking from 600 to 0 goes to 500 by 100, to 100 by 50, to 20 by 20 and
// then to 0 by 10.
constexpr SpeedStep kSlowingSteps[] = {{501, 100}, {101, 50}, {21, 20}, {6, 10}, {1, 1}};
constexpr SpeedStep kGainingSteps[] = {{500, 100}, {50, 50}, {5, 10}, {0, 1}};

bool drives(const BallSprite& ball, BallMoveDirection direction) {
    return ball.getBallMoveState() == BallMoveState::Driver && ball.getBallDirect() == direction;
}

void hold(BallSprite& driver) {
    driver.setTargetSpeed(0);
    driver.setCurrentSpeed(0);
}

}  // namespace

void LineControl::setLineBallTargetSpeed() {
    const auto waveOf = [](const BallSprite& ball) { return ball.m_Wave; };
    for (const BallList& chain : m_Scene.m_LineBalls) {
        forEachRun(chain, waveOf, [this](Run wave) {
            setForwardSpeeds(wave);
            setBackwardSpeeds(wave);
        });
    }
}

/// Only the rearmost forward segment of a wave is pushed; those ahead of it coast to a halt.
void LineControl::setForwardSpeeds(Run wave) {
    const ItemControl& items = *m_Scene.m_ItemControl;
    bool pushed = true;
    for (BallSprite* driver : wave | std::views::reverse) {
        if (!drives(*driver, BallMoveDirection::Forward)) continue;
        // Just the pushed segment asks for its speed here, so a segment ahead of it cannot end the
        // wave's rush.
        const int speed = pushed ? getFixedLineDuanForwardSpeed(driver->m_Line, driver->getWhichduan()) : 0;
        driver->setTargetSpeed(items.m_SlowOn ? speed / 2 : speed);
        setBallSpeedChange(driver);
        // Runs last because it zeroes both speeds, halting the ball at once instead of braking.
        // The stop item holds each forward driver, the guide just the pushed one.
        if (items.m_StopOn || (pushed && m_Scene.getNewPlayerGuide())) hold(*driver);
        pushed = false;
    }
}

/// A roll-back moves only the foremost backward segment of a wave that is not being pulled anyway.
void LineControl::setBackwardSpeeds(Run wave) {
    const ItemControl& items = *m_Scene.m_ItemControl;
    bool rolled = items.isRollingBack();
    for (BallSprite* driver : wave) {
        if (!drives(*driver, BallMoveDirection::Backward)) continue;
        // Pulling ignores the slow and stop items and leaves `rolled` set for a later segment. A
        // driver neither pulled nor rolled keeps its old target.
        if (driver->getBackAbsorb()) {
            driver->setTargetSpeed(kPullBackSpeed);
        } else if (rolled) {
            driver->setTargetSpeed(items.m_SlowOn ? kRollBackSpeed / 2 : kRollBackSpeed);
            if (items.m_StopOn) hold(*driver);
            rolled = false;
        }
        setBallSpeedChange(driver);
    }
}

int LineControl::getFixedLineDuanForwardSpeed(int line, int segment) {
    if (gameState == GameState::RunOut) return kRunOutSpeed;
    const BallSprite* front = m_Scene.m_BallControl->getFixedLineDuanFirstBall(line, segment);
    if (!front) return 0;

    const Level& level = *m_Scene.m_Level;
    const SpeedDownIndex& zones = level.m_SpeedDownIndex[line];
    const int point = front->m_PointIndex;
    // Tested before the rush, so a front in the danger stretch gets the minimum speed even if its
    // rush was never marked over.
    if (point >= zones.dangerStartPoint) return level.getMinSpeed();

    if (!m_RushOver[line].contains(front->m_Wave)) {
        if (point < zones.rushEndPoint) return level.getMaxSpeed();
        // Inserted so that the callback runs once for this path and wave; the same call then goes
        // on to return the normal speed.
        m_RushOver[line].insert(front->m_Wave);
        fixedLineWaveRushOver(line, front->m_Wave);
    }
    const bool hurried = level.checkCurrentBossLevel() && point < zones.bossFastEndPoint;
    return level.getNormalSpeed() * (hurried ? 2 : 1);
}

void LineControl::fixedLineWaveRushOver(int /*line*/, int wave) {
    if (wave != 0) return;
    m_Scene.m_WaitRushOver = false;
    if (scene_num == kTutorialLevel) HelpControl::shared()->shootBallHelp();
    if (m_Scene.m_Level->checkCurrentBossLevel() && m_Scene.m_BossControl->getNeverAttackBoos()) {
        m_Scene.setNewPlayerGuide(true);
    }
}

void LineControl::setBallSpeedChange(BallSprite* ball) {
    const int speed = ball->getCurrentSpeed();
    // At the target the previous step stays set, as it does when a negative speed matches no row.
    if (speed == ball->getTargetSpeed()) return;
    using Steps = std::span<const SpeedStep>;
    for (const SpeedStep& step :
         ball->getTargetSpeed() < speed ? Steps(kSlowingSteps) : Steps(kGainingSteps)) {
        if (speed >= step.from) return ball->setSpedChange(step.change);
    }
}
