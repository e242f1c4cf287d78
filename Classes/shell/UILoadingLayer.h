#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"

/// The loading screen: a bar that follows the real progress at a limited speed, and a native ad or a
/// ball animation. The first one of a process also opens the databases, over its first frames.
///
/// Nodes given to `addJumpingBall` hop in a wave, one after the other, and the wave starts again
/// shortly after the last has landed. The game's own screen gives none.
class UILoadingLayer : public vorla::Layer {
public:
    static constexpr float kFull = 100;

    static UILoadingLayer* create() { return vorla::create<UILoadingLayer>(); }

    bool init() override;
    void onExit() override;
    void update(float dt) override;

    /// The percentage that the bar moves towards.
    void setCompleteProgress(float percent) { m_CompleteProgress = percent; }
    float getCompleteProgress() const { return m_CompleteProgress; }
    /// Turns true in the frame after the bar was shown full.
    void setTimerToComplete(bool complete) { m_TimerToComplete = complete; }
    bool getTimerToComplete() const { return m_TimerToComplete; }

    /// The layer does not keep the node; one that goes away leaves the wave.
    void addJumpingBall(vorla::Node* ball) { m_Balls.emplace_back(ball); }

private:
    void initUI();
    /// Gives the bar's background, which holds the rest.
    vorla::Node* addBar();
    void addBallAnimation(vorla::Vec2 position);
    void advanceBar(float dt);
    void startBallWave();

    float m_CompleteProgress = 0;
    bool m_TimerToComplete = false;
    bool m_BallsJumping = false;
    std::vector<vorla::Weak<vorla::Node>> m_Balls;
    vorla::ProgressTimer* m_Bar = nullptr;
};
