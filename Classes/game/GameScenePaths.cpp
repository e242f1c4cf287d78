/*
 * Reads a level's path file and splits it into the ball paths and the points that trail them. Each
 * read takes points off the end, so the order of the calls in loadPathData is the format itself
 * and cannot be changed. What is left after the trailer becomes m_LinePoints; a file that does not
 * fit ends in refuseLevel. The move hint is also handled here, from its first showing to the jump
 * that marks it as seen.
 */
#include <algorithm>

#include "engine/core/Console.h"
#include "engine/scene/Actions.h"
#include "game/BallPath.h"
#include "game/CurrentLevel.h"
#include "game/GameScene.h"
#include "game/Placement.h"
#include "game/PlayerRecords.h"
#include "game/ZOrder.h"

using namespace vorla;

namespace {

constexpr std::size_t kSpotsOfARail = 5;
/// A last point with a larger x belongs to the path, and is no count.
constexpr int kMostBridgePoints = 19;

constexpr const char* kBrokenTrailer = "the counts in its path file do not fit the points";
constexpr const char* kMoveTip = "paotai";
constexpr const char* kHintArrow = "GameBattlescence_arrow";
constexpr const char* kHintText = "GameBattleScence_movehere_text";

ActionPtr breathe() {
    return act::sequence(act::scaleTo(0.5f, 1.1f), act::scaleTo(0.5f, 1));
}

}  // namespace

/// The last path ends in a trailer, which is read from its end: the counts, the cannon spots, the boss
/// track or the road block, and the bridges with their count.
bool GameScene::loadPathData() {
    const std::string file = format("%s.txt", currentLevel().pathName.c_str());
    console::log("MapInfo = %d => %s", scene_num, file.c_str());
    m_BallPath->initTotalRoadData(file);
    const auto counts = m_BallPath->takeLastPoint();
    if (!counts) return refuseLevel(format("its path file %s is missing or broken", file.c_str()).c_str());
    // Paths and wave records are both indexed by line, so their numbers must agree before play
    // begins.
    if (m_BallPath->m_Paths.size() != m_Level->m_WaveBallCount.size()) {
        return refuseLevel("its path file and its record disagree on the number of paths");
    }

    Polyline extras;
    // The counts point holds the number of cannon spots in x and of extras in y: with (2, 3) the
    // next two points are spots and the three before them extras. The chain stops at the first
    // part that fails.
    if (!takeTrailerPoints(static_cast<int>(counts->x), m_CannonSpots) ||
        !takeTrailerPoints(static_cast<int>(counts->y), extras) || !takeBridges()) {
        return refuseLevel(kBrokenTrailer);
    }
    if (m_CannonSpots.empty()) return refuseLevel("it has no cannon spot");
    // The order by x matters later: horizontalMoveGun clamps between the first and last spot, and
    // buildCannon centres the rail between them.
    std::ranges::sort(m_CannonSpots, {}, &Vec2::x);
    m_CannonMode = m_CannonSpots.size() < kSpotsOfARail ? CannonMode::Turning : CannonMode::Rail;
    if (m_CannonMode == CannonMode::Turning && m_CannonSpots.size() > 1 && !isTipSeen(kMoveTip))
        showMoveHint();

    if (isBossLevel()) {
        if (!placeBossTrack(extras)) return refuseLevel("its boss track has too few distinct points");
    } else if (extras.size() == 2) {
        placeRoadBlock(extras[0], extras[1]);
    }

    // Trailer points were adapted one by one as they were taken; this must wait until they are
    // gone, so that it sees only the paths.
    m_BallPath->processPointAdaptInLine();
    m_LinePoints = m_BallPath->m_Paths;
    console::log("path %lu", m_LinePoints.front().size());
    console::log("loadpath");
    return true;
}

// Appends the points in reverse file order. A count of zero or less takes nothing and succeeds.
bool GameScene::takeTrailerPoints(int count, Polyline& points) {
    for (int taken = 0; taken < count; ++taken) {
        const auto point = m_BallPath->takeLastPoint();
        if (!point) return false;
        m_BallPath->resolutionAdapt(points.emplace_back(*point));
    }
    return true;
}

bool GameScene::takeBridges() {
    const int count = static_cast<int>(m_BallPath->m_Paths.back().back().x);
    // An x of 4 is a count: its point is dropped and four more are taken, enough for two bridges.
    // An x of 20 is left in the path, and the level has no bridges.
    return count > kMostBridgePoints ||
           (m_BallPath->takeLastPoint() && takeTrailerPoints(count, m_BridgePoints));
}

bool GameScene::placeBossTrack(Polyline track) {
    if (track.size() < 3) return false;
    // Read before the sort, since the height comes from the third point in the order taken, not
    // the third from the left.
    const float height = track[2].y;
    for (Vec2& point : track) point.y = height;
    std::ranges::sort(track, {}, &Vec2::x);
    m_BossTrack = std::move(track);
    return m_BossTrack.front() != m_BossTrack.back();
}

void GameScene::placeRoadBlock(Vec2 first, Vec2 second) {
    if (second.y < first.y) std::swap(first, second);
    m_RoadBlock = {first, second};
    placeSprite(*this, "GameBattlescence_roadblock.png", {first.x, (first.y + second.y) / 2});
}

void GameScene::showMoveHint() {
    Sprite* arrow = placeSprite(*this, "GameBattlescence_arrow.png", m_CannonSpots[1], z::kMoveHintArrow);
    const float arrowHeight = arrow->getContentSize().height;
    arrow->setName(kHintArrow);
    arrow->setPositionY(arrow->getPositionY() + 0.6f * arrowHeight);
    // The two moves cancel out after one second, the length of breathe, so the arrow never drifts.
    arrow->runAction(act::forever(
        act::together(act::sequence(act::moveBy(0.5f, {0, 20}), act::moveBy(0.5f, {0, -20})), breathe())));

    Sprite* text =
        placeSprite(*this, "GameBattleScence_movehere_text.png", arrow->getPosition(), z::kMoveHintText);
    text->setName(kHintText);
    text->setPositionY(text->getPositionY() + 0.8f * text->getContentSize().height + 0.5f * arrowHeight);
    text->runAction(act::forever(breathe()));
}

void GameScene::dismissMoveHint() {
    // Without a hint on screen the tip is not marked, so a jump in another level does not use it
    // up.
    if (!getChildByName(kHintArrow)) return;
    removeChildByName(kHintArrow);
    removeChildByName(kHintText);
    markTipSeen(kMoveTip);
}
