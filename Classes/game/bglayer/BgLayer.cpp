#include "game/bglayer/BgLayer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "common/VisibleRect.h"
#include "engine/core/Console.h"
#include "engine/render/ShaderProgram.h"
#include "game/BallControl.h"
#include "game/BallPath.h"
#include "game/CurrentLevel.h"
#include "game/Placement.h"
#include "shell/SpriteFactory.h"

using namespace vorla;

namespace {

constexpr Vec2 kShadowOffset{-14, -14};
constexpr float kKerbWidth = 13;

/// The background's bands, in points: lower ones hug a slanting road more closely, at more quads.
constexpr float kBackgroundBand = 6;
/// Narrower stretches of road are not cut out of the background, since each cut costs quads.
constexpr float kNarrowestCut = 16;

Sprite* createLevelPicture(const char* pattern, const char* bossPattern) {
    Level& levels = *Level::getInstance();
    return Common::SpriteFactory::GetInstance()->CreateAuto(
        isBossLevel() ? format(bossPattern, levels.getBossInMapId(scene_num))
                      : format(pattern, levels.getMapBgOfLevel(scene_num)));
}

Texture* tiled(const Sprite& sprite) {
    Texture* texture = sprite.getTexture();
    if (texture) texture->setSampling(Texture::Filter::Linear, Texture::Wrap::Repeat);
    return texture;
}

/// How far, in points, a rung's end or a point may stray and still count as straight on.
constexpr float kStraightTolerance = 0.01f;

/// The left and the right edge point at a point of a path, across the stretch that starts there.
void addRung(Polyline& strip, const Polyline& path, int index, float halfWidth) {
    const Vec2 left = Vec2::fromAngle((path[index + 1] - path[index]).angle() + kPi / 2) * halfWidth;
    strip.push_back(path[index] + left);
    strip.push_back(path[index] - left);
}

/// A rung at each point of a path, from where the balls start.
Polyline stripAlong(const Polyline& path, float halfWidth) {
    Polyline strip;
    for (int index = BallControl::kStartPointIndex; index < lastIndexOf(path); ++index)
        addRung(strip, path, index, halfWidth);
    return strip;
}

/// Whether the stretch from `index` runs on along the line that starts at `from` towards `direction`, a
/// unit vector, closely enough that its rung is parallel to the one there.
bool runsOn(const Polyline& path, Vec2 from, Vec2 direction, int index, float halfWidth) {
    const Vec2 stretch = path[index + 1] - path[index];
    const float length = stretch.length();
    return length > 0 && direction.dot(stretch) > 0 &&
           std::abs(direction.cross(stretch)) * halfWidth <= kStraightTolerance * length &&
           std::abs(direction.cross(path[index + 1] - from)) <= kStraightTolerance;
}

}  // namespace

std::vector<int> BgLayer::rungPoints(const Polyline& path, int first, float halfWidth) {
    std::vector<int> points;
    const int last = lastIndexOf(path) - 1;
    Vec2 direction;
    for (int index = first; index <= last; ++index) {
        if (index > first && index < last && runsOn(path, path[points.back()], direction, index, halfWidth) &&
            runsOn(path, path[points.back()], direction, index + 1, halfWidth)) {
            continue;
        }
        points.push_back(index);
        direction = (path[index + 1] - path[index]).normalized();
    }
    return points;
}

namespace {

/// The road's strip: a rung where the path starts, ends or bends.
Polyline roadAlong(const Polyline& path, float halfWidth) {
    Polyline strip;
    for (const int index : BgLayer::rungPoints(path, BallControl::kStartPointIndex, halfWidth))
        addRung(strip, path, index, halfWidth);
    return strip;
}

/// Strips one after the other, each with an even number of vertices, bridged by triangles of no area.
Polyline joined(const std::vector<Polyline>& strips) {
    Polyline all;
    for (const Polyline& strip : strips) {
        if (strip.empty()) continue;
        if (!all.empty()) {
            all.push_back(all.back());
            all.push_back(strip.front());
        }
        all.insert(all.end(), strip.begin(), strip.end());
    }
    return all;
}

/// From 0 to pi.
float angleBetween(Vec2 a, Vec2 b) {
    return std::acos(std::clamp(a.normalized().dot(b.normalized()), -1.0f, 1.0f));
}

}  // namespace

bool BgLayer::init() {
    initBg();
    initData();
    genPath();
    return true;
}

void BgLayer::initBg() {
    const Sprite* picture =
        createLevelPicture("single/GameBattleScence_bg%d.jpg", "single/GameBattleScence_bossbg%d.jpg");
    m_Background = make<PartedPicture>();
    m_Background->setSpriteFrame(picture->getSpriteFrame());
    place(*this, m_Background.get(), VisibleRect::center(), -1);
}

// The road is drawn over the background, and it does not move during a level, so the background leaves
// out what the road's opaque middle covers, in its picture's own points.
void BgLayer::cutBackground() {
    const auto [coreLow, coreHigh] = opaqueCore();
    const Transform toPicture = m_Background->getNodeToParentTransform().inverse();
    std::vector<Polyline> covered;
    for (std::size_t path = 0; path < m_RoadStrips.size(); ++path) {
        for (Polyline& quad : coveredBy({m_RoadStrips[path], m_RoadTexCoords[path]}, coreLow, coreHigh)) {
            for (Vec2& corner : quad) corner = toPicture.apply(corner);
            covered.push_back(std::move(quad));
        }
    }
    m_Background->setParts(covered.empty() ? std::vector<Rect>{}
                                           : uncovered({{}, m_Background->getContentSize()}, covered,
                                                       kBackgroundBand, kNarrowestCut));
}

void BgLayer::initData() {
    m_RoadSprite = createLevelPicture("single/GameBattleScence_road_bg%d.png",
                                      "single/GameBattleScence_bossRoad_bg%d.png");
    m_HalfWidth = m_RoadSprite->getContentSize().width / 2;
    m_RoadTexture = tiled(*m_RoadSprite);
    m_ShadowTexture =
        tiled(*Common::SpriteFactory::GetInstance()->CreateAuto("single/GameBattleScence_road_shadow.png"));
}

void BgLayer::genPath() {
    const float innerHalfWidth = m_HalfWidth > kKerbWidth ? std::trunc(m_HalfWidth - kKerbWidth) : 1;
    for (const Polyline& path : BallPath::getInstance()->m_Paths) {
        Polyline strip = roadAlong(path, m_HalfWidth);
        if (strip.empty()) continue;
        m_RoadTexCoords.push_back(tileAlong(strip, 2 * m_HalfWidth, 1));
        m_RoadStrips.push_back(std::move(strip));
        m_InnerStrips.push_back(stripAlong(path, innerHalfWidth));
    }
    vectorToArray();
}

Polyline BgLayer::tileAlong(const Polyline& strip, float tileLength, float firstU) {
    Polyline texCoords;
    float length = 0;
    for (std::size_t index = 0; index < strip.size(); index += 2) {
        if (index > 0) length += strip[index].distance(strip[index - 2]);
        const float v = tileLength > 0 ? length / tileLength : 0;
        texCoords.emplace_back(firstU, v);
        texCoords.emplace_back(1 - firstU, v);
    }
    return texCoords;
}

// The paths' strips are joined into one, so that the road takes one draw call and its shadow another.
void BgLayer::vectorToArray() {
    m_PosArrays = {joined(m_RoadStrips)};
    m_TexCoordArrays = {joined(m_RoadTexCoords)};
    m_VertexCounts = {static_cast<int>(m_PosArrays.front().size())};

    const auto [coreLow, coreHigh] = opaqueCore();
    std::vector<Polyline> shadowPositions;
    std::vector<Polyline> shadowTexCoords;
    for (std::size_t path = 0; path < m_RoadStrips.size(); ++path) {
        for (Strip& piece :
             shadowOf({m_RoadStrips[path], m_RoadTexCoords[path]}, kShadowOffset, coreLow, coreHigh)) {
            shadowPositions.push_back(std::move(piece.positions));
            shadowTexCoords.push_back(std::move(piece.texCoords));
        }
    }
    m_ShadowPosArrays = {joined(shadowPositions)};
    m_ShadowTexCoordArrays = {joined(shadowTexCoords)};
    m_ShadowVertexCounts = {static_cast<int>(m_ShadowPosArrays.front().size())};
    cutBackground();
}

std::pair<float, float> BgLayer::opaqueCore() const {
    // Where the filter reaches no column outside the opaque ones, less a margin for rounding.
    constexpr float kMargin = 2;
    const Rect columns = m_RoadTexture ? m_RoadTexture->getOpaqueColumns() : Rect{};
    if (columns.size.width <= 1) return {m_HalfWidth, -m_HalfWidth};
    const float width = m_RoadTexture->getPixelSize().width;
    const auto across = [&](float u) { return (u - 0.5f) * 2 * m_HalfWidth; };
    return {across((columns.minX() + 0.5f) / width) + kMargin,
            across((columns.maxX() - 0.5f) / width) - kMargin};
}

void BgLayer::deleteData() {
    // Without its road the background shows whole.
    if (m_Background) m_Background->setParts({});
    m_PosArrays.clear();
    m_ShadowPosArrays.clear();
    m_TexCoordArrays.clear();
    m_ShadowTexCoordArrays.clear();
    m_VertexCounts.clear();
    m_ShadowVertexCounts.clear();
}

void BgLayer::onExit() {
    deleteData();
    Layer::onExit();
}

void BgLayer::draw(Renderer& renderer, const Transform& transform, Color4B /*tint*/) {
    m_RenderCommand.draw = [this, &renderer, transform] { onDraw(renderer, transform); };
    renderer.addCommand(m_RenderCommand);
}

void BgLayer::onDraw(Renderer& renderer, const Transform& transform) const {
    checkGLError(__FILE__, "onDraw", __LINE__);
    ShaderProgram::positionTexture()->use(transform);
    // The colour array stays off: the road gives it no data, and the last one set may be gone by now.
    ShaderProgram::enableAttributes(true, false, true);
    drawStrips(renderer, m_ShadowTexture, m_ShadowPosArrays, m_ShadowTexCoordArrays, m_ShadowVertexCounts);
    drawStrips(renderer, m_RoadTexture, m_PosArrays, m_TexCoordArrays, m_VertexCounts);
}

void BgLayer::drawStrips(Renderer& renderer, const Texture* texture, const std::vector<Polyline>& positions,
                         const std::vector<Polyline>& texCoords, const std::vector<int>& counts) const {
    if (!texture) return;
    texture->bind();
    for (std::size_t strip = 0; strip < positions.size(); ++strip) {
        glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, 0, positions[strip].data());
        glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, 0, texCoords[strip].data());
        checkGLError(__FILE__, "onDraw", __LINE__);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, counts[strip]);
        renderer.countDrawCall();
    }
}

void BgLayer::shadow() {
    m_ShadowOnFarSide = false;
    m_ShadowLength = 32;
    m_LightDirection = {-2, -2};
    shadowPos();
    shadowTexPos();
}

void BgLayer::shadowPos() {
    m_KerbShadows.clear();
    for (const Polyline& strip : m_InnerStrips) {
        castKerbShadow(strip, 0);
        castKerbShadow(strip, 1);
    }
}

/// One strip for each run of a kerb that faces the light.
void BgLayer::castKerbShadow(const Polyline& innerStrip, int side) {
    bool inRun = false;
    for (std::size_t index = side; index + 2 < innerStrip.size(); index += 2) {
        const Vec2 point = innerStrip[index];
        const Vec2 edge = innerStrip[index + 2] - point;
        const float angle = angleBetween(edge, m_LightDirection);
        const bool casts = (angle < kPi / 2) != m_ShadowOnFarSide;
        if (!std::exchange(inRun, casts) && casts) m_KerbShadows.emplace_back();
        if (!casts) continue;

        const Vec2 across = edge.normalized().rotated(m_ShadowOnFarSide ? -kPi / 2 : kPi / 2);
        m_KerbShadows.back().positions.push_back(point);
        m_KerbShadows.back().positions.push_back(point + across * (m_ShadowLength * std::sin(angle)));
    }
}

void BgLayer::shadowTexPos() {
    const float width = m_ShadowTexture ? m_ShadowTexture->getContentSize().width : 0;
    for (Strip& strip : m_KerbShadows) strip.texCoords = tileAlong(strip.positions, width, 0);
}
