#include "player/Player.h"

#include <algorithm>
#include <numbers>

#include "game/UIGameLayer.h"
#include "game/UIGameLayerGuide.h"
#include "harness/Harness.h"
#include "player/ShotWorth.h"

using namespace vorla;

namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180;
constexpr float kUp = 90 * kDegree;
constexpr float kAngleStep = 0.5f;
constexpr float kRailStep = 4;
/// How far from the cannon the finger aims.
constexpr float kReach = 250;
/// A swap or a jump has to be this much better than the shot at hand.
constexpr float kWorthOfStaying = 8;
/// A target that is many steps wide is worth a little more, up to this many.
constexpr int kComfortableWidth = 12;

constexpr int kCasualReactionFrames = 12;
constexpr int kCasualRestFrames = Harness::kFramesPerSecond - kCasualReactionFrames;
constexpr float kCasualError = 3 * kDegree;

}  // namespace

void Player::act() {
    m_Board.watch();
    if (m_Pause > 0 && --m_Pause > 0) return;
    if (gameState != GameState::Playing || !m_Scene.m_CanFire || followTutorial()) return;
    if (m_Skill == Skill::Idle && !m_Scene.getNewPlayerGuide()) return;

    if (m_Intended) {
        fire(*std::exchange(m_Intended, std::nullopt));
    } else if (isBoardSettled()) {
        decide();
    }
}

bool Player::followTutorial() const {
    const auto* guide =
        dynamic_cast<UIGameLayerGuide*>(m_Scene.m_GameLayer->getChildByTag(UIGameLayer::kGuideTag));
    if (guide) Harness::tap(guide->getHoleCenter());
    return guide != nullptr;
}

/// Whether the last shot has done what it will do, or at least is going nowhere.
bool Player::isBoardSettled() const {
    for (std::size_t index = 0; index < m_Scene.m_ShotBalls.size(); ++index) {
        if (m_Board.trace(m_Scene.m_ShotBalls[index]->getPosition(),
                          Vec2::fromAngle(m_Scene.m_ShotAngles[index])))
            return false;
    }
    return m_Scene.m_ShoveRecords.empty() && m_Scene.m_RemoveRequests.empty();
}

void Player::decide() {
    const Vec2 here = m_Scene.getPaotai()->getPosition();
    const int color = m_Scene.m_GunBalls[0]->getIndexColor();
    const Shot shot = bestShot(here, color);

    // A tap on the cannon swaps its balls, and one on another spot moves it there.
    std::optional<Vec2> move;
    float worth = shot.worth + kWorthOfStaying;
    const auto consider = [&](Vec2 spot, int loaded) {
        const float other = bestShot(spot, loaded).worth;
        if (other <= worth) return;
        worth = other;
        move = spot;
    };
    if (!m_Moved && m_Scene.getFireType() == PaotaiFireType::Normal)
        consider(here, m_Scene.m_GunBalls[1]->getIndexColor());
    if (m_Scene.m_CannonMode == CannonMode::Turning) {
        for (const Vec2 spot : m_Scene.m_CannonSpots) {
            if (spot != here) consider(spot, color);
        }
    }

    if (move) {
        Harness::tap(m_Scene.convertToWorldSpace(*move));
        m_Moved = true;
        if (m_Skill == Skill::Casual) m_Pause = kCasualReactionFrames;
    } else if (m_Skill == Skill::Casual) {
        m_Intended = shot;
        m_Pause = kCasualReactionFrames;
    } else {
        fire(shot);
    }
}

std::vector<Player::Shot> Player::shotsFrom(Vec2 spot) const {
    std::vector<Shot> shots;
    if (m_Scene.m_CannonMode == CannonMode::Rail) {
        for (float x = m_Scene.m_CannonSpots.front().x; x <= m_Scene.m_CannonSpots.back().x; x += kRailStep)
            shots.push_back({{x, spot.y}, kUp});
    } else {
        for (float degrees = 0; degrees < 360; degrees += kAngleStep)
            shots.push_back({spot, degrees * kDegree});
    }
    return shots;
}

/// The middle of the best stretch of neighbouring shots that do the same.
Player::Shot Player::bestShot(Vec2 spot, int color) const {
    std::vector<Shot> shots = shotsFrom(spot);
    for (Shot& shot : shots) {
        const auto hit = m_Board.trace(shot.cannon, Vec2::fromAngle(shot.angle));
        shot.worth = worthOf(m_Scene, hit, color, m_Skill == Skill::Expert);
    }

    Shot best{spot, kUp};
    for (auto first = shots.begin(); first != shots.end();) {
        const auto end = std::find_if(first, shots.end(), [&](const Shot& shot) {
            return std::abs(shot.worth - first->worth) > kWorthOfMiss * 0.9f;
        });
        const int width = std::min(static_cast<int>(end - first), kComfortableWidth);
        Shot middle = first[(end - first) / 2];
        middle.worth *= static_cast<float>(width) / static_cast<float>(width + 2);
        if (middle.worth > best.worth) best = middle;
        first = end;
    }
    return best;
}

void Player::fire(Shot shot) {
    m_Moved = false;
    if (m_Skill == Skill::Casual) {
        shot.angle += std::normal_distribution<float>(0, kCasualError)(m_Random);
        m_Pause = kCasualRestFrames;
    }
    const Vec2 aim = m_Scene.convertToWorldSpace(shot.cannon + Vec2::fromAngle(shot.angle) * kReach);
    if (m_Scene.m_CannonMode == CannonMode::Rail) return Harness::tap(aim);
    // A drag out of the cannon fires whatever button or spot lies under its end.
    Harness::drag(m_Scene.convertToWorldSpace(m_Scene.getPaotai()->getPosition()), aim);
}
