/*
 * Creates balls, resets their state, and turns the way a ball has covered into pictures of its
 * roll. `changePicInLine` compares the position with that of its last call, so a ball has to be
 * moved before its picture is rolled. The whole frames go to `forwardChangePic` or
 * `backChangePic`, and both end in `showRollFrame`, which takes the picture from the shared scene
 * by colour and frame.
 */
#include "game/BallSprite.h"

#include <cstdlib>

#include "common/VoiceControl.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/EffectControl.h"
#include "game/GameScene.h"

using namespace vorla;

namespace {

/// The way that a ball covers for each picture of its roll.
constexpr float kWayPerRollFrame = 0.8f;

}  // namespace

BallSprite* BallSprite::createBall(const std::string& frameName) {
    if (frameName.empty()) return nullptr;
    auto* ball = make<BallSprite>();
    ball->initData();
    ball->setSpriteFrame(loadPicture(frameName, PictureSource::Frame));
    return ball;
}

// The colour is set last, because `initData` puts it back to 0.
BallSprite* BallSprite::createWithColor(int color) {
    BallSprite* ball = createBall(ballPictureName(color));
    ball->setIndexColor(color);
    return ball;
}

BallSprite* BallSprite::createWithBallTexture(Texture* texture) {
    auto* ball = make<BallSprite>();
    return ball->initWithTexture(texture) ? ball : nullptr;
}

bool BallSprite::initData() {
    BallSize = kBallSpacing;
    BackPos = m_RollLastPos = {};
    BackAbsorb = m_IsThruster = m_Removed = false;
    CurrentSpeed = TargetSpeed = SpedChange = CombTimes = 0;
    m_Line = m_Wave = m_PointIndex = IndexPosInLine = Whichduan = m_RollFrame = 0;
    m_LastMove = m_RollRest = 0;
    IndexColor = 0;
    BallDirect = BallMoveDirection::Stopped;
    m_MoveState = BallMoveState::Follower;
    m_ItemType = BallItemType::None;
    return true;
}

void BallSprite::forwardRotate() {
    const Polyline& points = path();
    if (m_PointIndex >= lastIndexOf(points)) return;
    changeFireBallRotation(points[m_PointIndex], points[m_PointIndex + 1]);
}

void BallSprite::changePicInLine(float dt, bool forward) {
    // The first call only notes the place, so that a new ball does not roll by its distance from
    // the origin.
    if (m_RollLastPos == Vec2{}) m_RollLastPos = getPosition();
    const float way = getPosition().distance(m_RollLastPos) + m_RollRest;
    const int frames = static_cast<int>(way / kWayPerRollFrame);
    // A way of 2 shows 2 frames and keeps 0.4 for the next call, so that slow balls still roll.
    m_RollRest = way - static_cast<float>(frames) * kWayPerRollFrame;
    forward ? forwardChangePic(dt, frames) : backChangePic(dt, frames);
    m_RollLastPos = getPosition();
}

bool BallSprite::rolls() const {
    return !m_IsThruster && gameModel != 1;
}

void BallSprite::forwardChangePic(float /*dt*/, int frames) {
    if (rolls() && m_PointIndex < lastIndexOf(path())) showRollFrame(m_RollFrame + frames);
}

void BallSprite::backChangePic(float /*dt*/, int frames) {
    // The added turn keeps a short way back in order: 3 back from frame 1 gives `kRollFrames` - 2,
    // where -2 would become frame 2 in `showRollFrame`.
    if (rolls()) showRollFrame(m_RollFrame - frames + BallFrames::kRollFrames);
}

void BallSprite::changePic() {
    if (m_ItemType == BallItemType::None && !m_IsThruster) showRollFrame(m_RollFrame + 1);
}

void BallSprite::changeFrameName(int color) {
    setIndexColor(color);
    changePic();
    // An item ball that stands still, or wears a colour-blind mark, would otherwise keep its old colour.
    if (m_ItemType != BallItemType::None) showRollFrame(m_RollFrame);
}

void BallSprite::showRollFrame(int frame) {
    // A remainder can be negative, and `abs` keeps it a valid frame.
    m_RollFrame = std::abs(frame % BallFrames::kRollFrames);
    setSpriteFrame(GameScene::shared()->m_BallFrames.get(IndexColor, m_RollFrame));
}

void BallSprite::deathOnWall() {
    EffectControl::shared()->boom(getPosition(), IndexColor);
    VoiceControl::shared()->playEffect("blast.mp3");
}
