/*
 * Builds what stands around the paths, and keeps the bridge covers at the right depth while balls
 * pass. initMapUI needs the paths, cannon spots and bridge points to be loaded, and initBoss needs
 * the boss track. The lists it fills serve later code: m_SpotBases for touches, m_EndFires for the
 * danger warning, and m_BridgeCovers with m_BridgeIndex for gaizicontrol, which during play moves
 * each cover below or above the balls by their distance from the bridge.
 */
#include <algorithm>
#include <ranges>

#include "common/VisibleRect.h"
#include "engine/core/Console.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "game/BossControl.h"
#include "game/Bridge.h"
#include "game/CurrentLevel.h"
#include "game/GameScene.h"
#include "game/Placement.h"
#include "game/ZOrder.h"
#include "shell/SpriteFactory.h"

using namespace vorla;

namespace {

constexpr Size kDesignArea{1365, 768};
/// From the middle of the screen to either edge of the scenery.
constexpr Vec2 kToEdge{831.5f, 0};
constexpr float kTallestFrameWithoutWeather = 480;

/// What stands in front of the road, for each map background.
struct Foreground {
    Vec2 corner;  ///< Of the design area, in which the main piece stands.
    bool left;
    bool right;
};
// Indexed by the background number less one, so a new background needs a row here at its place.
constexpr Foreground kForegrounds[] = {{{0, 1}, true, true},  {{1, 0}, false, true}, {{0, 1}, true, true},
                                       {{0, 0}, true, false}, {{1, 1}, true, true},  {{0, 1}, true, false}};

Sprite* placePicture(Node& scene, const std::string& name, Vec2 position, int zOrder,
                     Vec2 anchorPoint = anchor::kMiddle) {
    Sprite* sprite = place(scene, Common::SpriteFactory::GetInstance()->CreateAuto(name), position, zOrder);
    sprite->setAnchorPoint(anchorPoint);
    return sprite;
}

void buildForeground(Node& scene, int background) {
    const Vec2 center = VisibleRect::center();
    Sprite* main =
        placePicture(scene, format("single/GameBattleScence_bg%d_2.png", background), {}, z::kMainScenery);
    console::log("X = %f", VisibleRect::leftTop().x);
    // A background without a row keeps its main piece at the default position and gets no side
    // pieces.
    if (background < 1 || background > std::ssize(kForegrounds)) return;

    const Foreground& look = kForegrounds[background - 1];
    const Vec2 outwards = look.corner - anchor::kMiddle;
    // Puts the piece's own corner on the same corner of the design area. For corner {0, 1} the
    // target lies (-682.5, 384) from the centre, and taking off the same share of the piece's size
    // brings it inside.
    main->setPosition(center + kDesignArea.at(outwards) - main->getContentSize().at(outwards));
    if (look.left) {
        placePicture(scene, format("single/GameBattleScence_bg%d_l.png", background), center - kToEdge,
                     z::kSideScenery, anchor::kLeft);
    }
    if (look.right) {
        placePicture(scene, format("single/GameBattleScence_bg%d_r.png", background), center + kToEdge,
                     z::kSideScenery, anchor::kRight);
    }
}

void buildSideMasks(Node& scene) {
    for (const float side : {-1.0f, 1.0f}) {
        Sprite* mask = placePicture(scene, "single/GameBattleScence_blackmask.png",
                                    VisibleRect::center() + kToEdge * side, z::kSideMask, anchor::kLeft);
        // Both masks are anchored at their left side. The negative x scale turns the right one
        // over, so that each reaches inwards from its edge. The lower limit of 1 avoids a division
        // by zero for a picture without height.
        mask->setScale(
            -side, VisibleRect::getVisibleRect().size.height / std::max(mask->getContentSize().height, 1.0f));
    }
}

void buildWeather(Node& scene, int background) {
    // A frame height of exactly 480 still goes without weather.
    if (Director::getInstance()->getView()->getFrameSize().height <= kTallestFrameWithoutWeather) return;
    const auto add = [&](const char* file, Vec2 position) {
        place(scene, ParticleSystem::create(file), position, z::kWeather);
    };
    switch (background) {
        case 2: return add("map_waterlight.plist", VisibleRect::center());
        case 4: return add("weather_spark.plist", VisibleRect::bottom());
        default: return add("map_smoke.plist", VisibleRect::top());
    }
}

/// Lowers a cover below a chain that is about to cross it.
void lowerForChain(Sprite& cover, int bridge, const BallList& chain, BallMoveDirection direction) {
    const auto lowerFor = [&](const BallSprite& ball, int from, int to) {
        // Negative before the bridge, positive past it. For a bridge at point 200, forward balls
        // count from 160 to 190, and backward ones from 260 to 300, so either way the cover sinks
        // before the ball reaches it.
        const int offset = ball.m_PointIndex - bridge;
        if (ball.getBallDirect() == direction && offset >= from && offset <= to)
            cover.setLocalZOrder(ball.getLocalZOrder() - 1);
    };
    if (direction == BallMoveDirection::Forward) {
        // Each ball in range sets the depth anew, so the one furthest back in the chain decides.
        for (const BallSprite* ball : chain) lowerFor(*ball, -40, -10);
        return;
    }
    for (const BallSprite* ball : chain | std::views::reverse) {
        // Once the cover is below kFrontBall it is left alone, so this pass does not undo the
        // depth that a forward ball has set there.
        if (cover.getLocalZOrder() >= z::kFrontBall) lowerFor(*ball, 60, 100);
    }
}

}  // namespace

void GameScene::initMapUI() {
    buildCannon();
    for (const Polyline& path : m_LinePoints) buildHole(path);
    // Points are used in pairs, and an odd one at the end is ignored: five points give two
    // bridges.
    for (std::size_t second = 1; second < m_BridgePoints.size(); second += 2) {
        buildBridge(m_BridgePoints[second - 1], m_BridgePoints[second]);
    }
    if (isBossLevel()) {
        placePicture(*this, "single/GameBattleScence_bossbgtree_1.png", VisibleRect::center(),
                     z::kSideScenery);
    } else {
        buildForeground(*this, m_Level->getMapBgOfLevel(scene_num));
        buildWeather(*this, m_Level->getMapBgOfLevel(scene_num));
    }
    buildSideMasks(*this);
}

void GameScene::buildCannon() {
    Vec2 position = m_CannonSpots.front();
    if (m_CannonMode == CannonMode::Rail) {
        // The middle between the outermost spots, which holds because the spots are sorted by x.
        position = (position + m_CannonSpots.back()) / 2;
        const char* rail =
            isBossLevel() ? "GameBattleScence_bossTrack_1.png" : "GameBattlescence_gunTrack_2.png";
        placeSprite(*this, rail, position, z::kRail)->setAnchorPoint({0.5f, isBossLevel() ? 0.5f : 0.556f});
    } else {
        for (const Vec2 spot : m_CannonSpots) {
            // Filled only for a turning cannon, so on a rail no touch can hit a spot.
            m_SpotBases.push_back(placeSprite(*this, "GameBattleScence_battery_bg.png", spot, z::kCannon));
        }
    }
    Paotai = placeSprite(*this, format("Battery_fire_above_%d.png", 1), position, z::kCannon);
    m_CannonBase =
        placeSprite(*Paotai, format("Battery_fire_below_%d.png", 1), Paotai->getContentSize().center(), -3);
}

void GameScene::buildHole(const Polyline& path) {
    Sprite* hole = placePicture(*this, "GameBattleScence_hole.png", path.back(), z::kHole);
    // Looks back 24 points rather than one, so a small kink at the end does not tilt the hole. The
    // path must therefore have at least 25 points.
    hole->setRotation(rotationTowards(path[lastIndexOf(path) - 24] - path.back()) + 180);

    constexpr const char* kFirePattern = "effect_endfire_%d.png";
    Sprite* fire = pin(*hole, Sprite::createWithSpriteFrameName(format(kFirePattern, 1)), {0.5f, 0.2f});
    fire->setRotation(90);
    fire->setAnchorPoint({0.22f, 0.42f});
    fire->setBlend(Blend::Additive);
    // Stays hidden until the front ball enters the danger zone. The fires are stored in path
    // order, so m_EndFires[line] belongs to that line.
    fire->setVisible(false);
    fire->runAction(act::forever(VisibleRect::createAnimate(kFirePattern, 1, 15, 0.05f)));
    m_EndFires.push_back(fire);
}

void GameScene::buildBridge(Vec2 from, Vec2 to) {
    Sprite* cover = placeSprite(*this, ballAtlasName("bridge"), (from + to) / 2, z::kBridgeCover);
    cover->setRotation(rotationTowards(to - from));
    // Turns the sprite's rotation into an angle: rotation 0 gives 90 degrees, straight up, and
    // rotation 90 gives 0, to the right.
    const Vec2 along = Vec2::fromAngle((90 - cover->getRotation()) / 180 * 3.14f);
    m_BridgeCovers.push_back(cover);
    // The index kept is that of the path point nearest to the cover's end on the side of the
    // second point, not to its middle. It must be pushed together with the cover, as gaizicontrol
    // pairs the two lists by position.
    m_BridgeIndex.push_back(
        findIndexInLine(cover->getPosition() + along * (cover->getContentSize().height / 2)));
}

void GameScene::initBoss() {
    const int id = m_Level->getBossId(scene_num);
    if (id <= 0) return;
    const std::string prefix = id == 1 ? "GameBattleScence_boss1_" : "GameBattleScence_boss2_";
    // With three track points this is the second, between the two ends.
    BossSprite = placeSprite(*this, prefix + "1.png", m_BossTrack[m_BossTrack.size() / 2], z::kBoss);
    BossSprite->runAction(act::forever(VisibleRect::createAnimate(prefix.c_str(), 1, id == 1 ? 4 : 7, 0)));
    BossSprite->setAnchorPoint({0.5f, id == 1 ? 0.566f : 0.479f});
    BossSprite->setTag(id);
    BossSprite->setVisible(false);
    pin(*BossSprite, Sprite::createWithSpriteFrameName("GameBattleScence_boss1_bossshadow.png"), {0.5f, 0.4f},
        -1);
    m_BossControl->updateBossHp();
}

// Searches all the paths but returns just the index, not which path it is on. The first of equally
// near points wins, and -1 means that no point was near enough.
int GameScene::findIndexInLine(Vec2 position) const {
    int nearest = -1;
    float shortest = 99999;
    for (const Polyline& path : m_LinePoints) {
        for (int index = 0; index <= lastIndexOf(path); ++index) {
            if (path[index].distance(position) >= shortest) continue;
            shortest = path[index].distance(position);
            nearest = index;
        }
    }
    return nearest;
}

void GameScene::gaizicontrol() {
    for (std::size_t index = 0; index < m_BridgeCovers.size(); ++index) {
        Sprite& cover = *m_BridgeCovers[index];
        const int bridge = m_BridgeIndex[index];
        for (const auto direction : {BallMoveDirection::Forward, BallMoveDirection::Backward}) {
            for (const BallList& chain : m_LineBalls) lowerForChain(cover, bridge, chain, direction);
        }
        const auto isNear = [bridge](const BallSprite* ball) {
            return isNearBridge(ball->m_PointIndex, bridge);
        };
        // The cover rises again only when no ball of any chain is near, so it cannot jump in front
        // of a ball that is still crossing.
        if (std::ranges::none_of(m_LineBalls | std::views::join, isNear))
            cover.setLocalZOrder(z::kBridgeCover);
    }
}
