/*
 * Checks how the background layer turns ball paths into a road. The geometry tests call static
 * functions of BgLayer on hand-made input and compare the results at single rungs or over a grid
 * of sample points. For the background test, a path goes through rungPoints into a triangle strip,
 * coveredBy turns the strip into quads, and uncovered gives the parts still to be drawn. The
 * picture tests paint small images in flat colours, put a layer into a scene and read single
 * pixels back from an offscreen view. The last test borrows that display to build shader programs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include <webp/encode.h>

#include "data/Globals.h"
#include "data/Level.h"
#include "engine/io/FileUtils.h"
#include "game/BallPath.h"
#include "game/ShaderBase.h"
#include "game/bglayer/BgLayer.h"
#include "offscreen/OffscreenView.h"
#include "support/EngineTest.h"

using namespace vorla;

namespace {

constexpr float kHalfWidth = 40;
constexpr float kGap = 2.5f;

/// Points `kGap` apart from `from`, `count` of them, each turned a little further by `turn`.
Polyline walk(Vec2 from, float angle, int count, float turn = 0) {
    // The turn is applied before each step, so the first stretch already points to `angle + turn`.
    // 80 points without a turn span 79 gaps, or 197.5 points of way, which is where the second
    // legs of the corner cases start.
    Polyline path{from};
    for (int point = 1; point < count; ++point) {
        angle += turn;
        path.push_back(path.back() + Vec2::fromAngle(angle) * kGap);
    }
    return path;
}

// Joins two paths that share a point: the first point of `more` is dropped, as `path` already ends
// there. `more` must hold at least one point.
Polyline then(Polyline path, const Polyline& more) {
    path.insert(path.end(), more.begin() + 1, more.end());
    return path;
}

/// The two ends of the rung at a point, across the stretch that starts there.
std::pair<Vec2, Vec2> rungAt(const Polyline& path, int index) {
    // Left is a quarter turn counterclockwise from the way ahead, so a path heading right at y 100
    // has its left end at y 140. The index needs a point after it, which makes the last usable one
    // size minus 2.
    const Vec2 across = Vec2::fromAngle((path[index + 1] - path[index]).angle() + kPi / 2) * kHalfWidth;
    return {path[index] + across, path[index] - across};
}

std::vector<int> everyPoint(int count) {
    std::vector<int> points(static_cast<std::size_t>(count));
    std::iota(points.begin(), points.end(), 0);
    return points;
}

// Projects the point onto the line and clamps the result to the segment, so that a point beyond an
// end is measured to that end. `a` and `b` must differ, or the division is by zero.
float distanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const float along = std::clamp((point - a).dot(b - a) / (b - a).lengthSquared(), 0.0f, 1.0f);
    return point.distance(a + (b - a) * along);
}

}  // namespace

// A rung that is left out must lie on the edges of the quad that takes its place, or the road would change.
TEST(RoadTest, OnlyRungsInsideStraightRunsAreLeftOut) {
    // 200 points make 199 stretches, so the last rung belongs to point 198, where the final
    // stretch starts. This is why the expected lists end one short of the last point.
    const Polyline straight = walk({0, 100}, 0, 200);
    // The legs meet at point 79. Rung 78 still lies across the old direction and rung 79 across
    // the new one, so both have to stay for the road to bend there.
    const Polyline corner = then(walk({0, 100}, 0, 80), walk({197.5f, 100}, kPi / 2, 80));
    const Polyline back = then(walk({0, 100}, 0, 80), walk({197.5f, 100}, kPi, 80));
    // Points 39 and 40 coincide, which leaves a stretch without length between them. The rungs on
    // both sides of it are kept along with its own.
    const Polyline repeated =
        then(then(walk({0, 100}, 0, 40), {{97.5f, 100}, {97.5f, 100}}), walk({97.5f, 100}, 0, 40));
    const struct {
        const char* name;
        Polyline path;
        std::vector<int> kept;
    } cases[] = {
        {"straight", straight, {0, 198}},
        {"a right angle", corner, {0, 78, 79, 157}},
        {"doubling back", back, {0, 78, 79, 157}},
        {"a repeated point", repeated, {0, 38, 39, 40, 78}},
        {"an arc", walk({0, 100}, 0, 200, 0.01f), everyPoint(199)},
        {"a bend too slight to show", walk({0, 100}, 0, 200, 1e-7f), {0, 198}},
    };
    // The slight bend turns by 1e-7 a point and drifts about 0.005 points sideways over the whole
    // path, well inside the 0.02 allowed below. The arc turns by 0.01 a point and keeps a rung for
    // each of its 199 stretches.
    for (const auto& [name, path, kept] : cases) {
        SCOPED_TRACE(name);
        const std::vector<int> points = BgLayer::rungPoints(path, 0, kHalfWidth);
        ASSERT_EQ(points, kept);

        for (std::size_t next = 1; next < points.size(); ++next) {
            const auto [leftFrom, rightFrom] = rungAt(path, points[next - 1]);
            const auto [leftTo, rightTo] = rungAt(path, points[next]);
            // Only the rungs left out are measured, each end against the straight edge between its
            // kept neighbours. Neighbours without a rung between them, such as 39 and 40 of the
            // repeated point, are never measured, so the segment always has a length.
            for (int index = points[next - 1] + 1; index < points[next]; ++index) {
                const auto [left, right] = rungAt(path, index);
                EXPECT_LT(distanceToSegment(left, leftFrom, leftTo), 0.02f) << index;
                EXPECT_LT(distanceToSegment(right, rightFrom, rightTo), 0.02f) << index;
            }
        }
    }
}

namespace {

constexpr Vec2 kShadowOffset{-14, -14};
// Half the width of the opaque middle. With the road's half width of 40, that leaves a rim of 4
// points on each side that hides nothing.
constexpr float kCore = 36;

/// A road of one quad from `from` to `to`, as the layer builds it: the first edge on the left, u 1 there.
BgLayer::Strip roadFrom(Vec2 from, Vec2 to, Vec2 toDirection) {
    const Vec2 left = Vec2::fromAngle((to - from).angle() + kPi / 2) * kHalfWidth;
    // Only the angle of `toDirection` counts, not its length. If it differs from the way from
    // `from` to `to`, the end edge is tilted and the quad is no rectangle, as in the bend case.
    const Vec2 leftAtEnd = Vec2::fromAngle(toDirection.angle() + kPi / 2) * kHalfWidth;
    // The picture repeats once per road width, so a road 400 points long and 80 wide ends at v 5.
    const float v = from.distance(to) / (2 * kHalfWidth);
    return {{from + left, from - left, to + leftAtEnd, to - leftAtEnd}, {{1, 0}, {0, 0}, {1, v}, {0, v}}};
}

/// The texture coordinates that a strip gives a point, if one of its triangles holds it.
std::vector<Vec2> texCoordsAt(const BgLayer::Strip& strip, Vec2 point) {
    std::vector<Vec2> found;
    // Each three consecutive corners form a triangle. A point where triangles overlap, or on an
    // edge they share, is reported once for each, and the callers count on that.
    for (std::size_t first = 0; first + 2 < strip.positions.size(); ++first) {
        const Vec2 a = strip.positions[first], b = strip.positions[first + 1], c = strip.positions[first + 2];
        // The sign follows the winding, which alternates along a strip. Dividing by it below
        // cancels the sign, so both windings work. Triangles without area are skipped, as they
        // would divide by zero.
        const float area = (b - a).cross(c - a);
        if (area == 0) continue;
        // `wb` and `wc` are the weights of corners b and c, and corner a has the rest. The point
        // is inside when neither is negative and their sum is at most 1.
        const float wb = (point - a).cross(c - a) / area;
        const float wc = (b - a).cross(point - a) / area;
        if (wb < 0 || wc < 0 || wb + wc > 1) continue;
        const Vec2* uv = &strip.texCoords[first];
        found.push_back(uv[0] + (uv[1] - uv[0]) * wb + (uv[2] - uv[0]) * wc);
    }
    return found;
}

}  // namespace

// The shadow may lose only what the road's opaque middle covers, and must keep the rest as it was.
TEST(RoadTest, TheShadowLosesOnlyWhatTheRoadHides) {
    const struct {
        const char* name;
        BgLayer::Strip road;
        float core;
        bool cut;
    } cases[] = {
        {"rightwards", roadFrom({100, 300}, {500, 300}, {1, 0}), kCore, true},
        {"leftwards", roadFrom({500, 300}, {100, 300}, {-1, 0}), kCore, true},
        {"upwards", roadFrom({300, 100}, {300, 500}, {0, 1}), kCore, true},
        {"towards the shadow", roadFrom({500, 500}, {200, 200}, {-1, -1}), kCore, true},
        {"too short to hide anything", roadFrom({100, 300}, {105, 300}, {1, 0}), kCore, false},
        {"a bend", roadFrom({100, 300}, {500, 300}, {1, 0.2f}), kCore, false},
        {"a road with no opaque middle", roadFrom({100, 300}, {500, 300}, {1, 0}), -1, false},
    };
    for (const auto& [name, road, core, cut] : cases) {
        SCOPED_TRACE(name);
        BgLayer::Strip shadow{road.positions, road.texCoords};
        for (Vec2& position : shadow.positions) position += kShadowOffset;
        // A core of -1 passes the range from 1 to -1, which is empty, so nothing may be cut. The
        // short road keeps its shadow for another reason: it spans x 100 to 105 while its shadow
        // spans 86 to 91, so they never meet.
        const std::vector<BgLayer::Strip> pieces = BgLayer::shadowOf(road, kShadowOffset, -core, core);

        int kept = 0;
        int whole = 0;
        for (float x = 60.3f; x < 560; x += 1.7f) {
            for (float y = 60.1f; y < 560; y += 1.9f) {
                const std::vector<Vec2> before = texCoordsAt(shadow, {x, y});
                std::vector<Vec2> after;
                for (const BgLayer::Strip& piece : pieces) {
                    for (const Vec2 uv : texCoordsAt(piece, {x, y})) after.push_back(uv);
                }
                // More hits than before would mean that pieces overlap or reach outside the old
                // shadow.
                ASSERT_LE(after.size(), before.size()) << x << "," << y;
                whole += static_cast<int>(before.size());
                kept += static_cast<int>(after.size());
                if (before.empty()) continue;
                const std::vector<Vec2> underRoad = texCoordsAt(road, {x, y});
                // u runs from 0 on the right to 1 on the left, so this is the distance from the
                // centre line in points. With a core of 36, u from 0.05 to 0.95 counts as hidden.
                const bool hidden =
                    !underRoad.empty() && std::abs(underRoad[0].x - 0.5f) * 2 * kHalfWidth < core;
                if (hidden) continue;
                ASSERT_FALSE(after.empty()) << x << "," << y;
                // The pieces must carry the old texture coordinates, or the shadow's picture would
                // shift where it was cut.
                EXPECT_NEAR(after[0].x, before[0].x, 1e-3f) << x << "," << y;
                EXPECT_NEAR(after[0].y, before[0].y, 1e-3f) << x << "," << y;
            }
        }
        if (cut) {
            // For the rightward road, the shadow covers 400 by 80 points and the opaque middle
            // hides 386 by 62 of them, so about a quarter has to remain.
            EXPECT_LT(kept, whole / 2);
        } else {
            EXPECT_EQ(kept, whole);
        }
    }
}

namespace {

/// The road that the layer builds along a path: a rung where it starts, ends or bends, u 1 on the left.
BgLayer::Strip roadAlong(const Polyline& path) {
    BgLayer::Strip road;
    float v = 0;
    for (const int index : BgLayer::rungPoints(path, 0, kHalfWidth)) {
        const auto [left, right] = rungAt(path, index);
        // The corner two places from the end is the previous rung's left one, so v grows with the
        // length of the left edge. 80 is the full road width. Both ends of a rung share the same
        // v.
        if (!road.positions.empty()) v += left.distance(road.positions[road.positions.size() - 2]) / 80;
        road.positions.insert(road.positions.end(), {left, right});
        road.texCoords.insert(road.texCoords.end(), {{1, v}, {0, v}});
    }
    return road;
}

// Strips overlap themselves at sharp bends, so one triangle that has the point in its middle is
// enough.
bool inOpaqueMiddle(const BgLayer::Strip& road, Vec2 point) {
    return std::ranges::any_of(texCoordsAt(road, point),
                               [](Vec2 uv) { return std::abs(uv.x - 0.5f) * 2 * kHalfWidth < kCore; });
}

}  // namespace

// Wherever the background leaves a gap, the road's opaque middle must cover it, or the frame shows a hole.
TEST(RoadTest, TheBackgroundLeavesOutOnlyWhatTheRoadCovers) {
    const Rect area{{0, 0}, {600, 500}};
    const struct {
        const char* name;
        std::vector<Polyline> paths;
        bool cut;
    } cases[] = {
        {"a row", {walk({-50, 200.3f}, 0, 290)}, true},
        {"a column", {walk({300.2f, 20}, kPi / 2, 180)}, true},
        {"a slope", {walk({20, 30}, 0.6f, 230)}, true},
        {"a steep slope", {walk({200, 10}, 1.4f, 180)}, true},
        {"a zigzag",
         {then(then(walk({30, 100}, 0, 200), walk({527.5f, 100}, kPi / 2, 100)),
               walk({527.5f, 347.5f}, kPi, 200))},
         true},
        {"rows close together", {walk({20, 100}, 0.05f, 220), walk({560, 220}, kPi + 0.05f, 220)}, true},
        {"crossing rows", {walk({20, 100}, 0.5f, 220), walk({20, 400}, -0.5f, 220)}, true},
        {"an arc", {walk({100, 100}, 0, 300, 0.02f)}, false},
        {"no road", {}, false},
    };
    for (const auto& [name, paths, cut] : cases) {
        SCOPED_TRACE(name);
        std::vector<BgLayer::Strip> roads;
        std::vector<Polyline> covered;
        for (const Polyline& path : paths) {
            roads.push_back(roadAlong(path));
            for (const Polyline& quad : BgLayer::coveredBy(roads.back(), -kCore, kCore))
                covered.push_back(quad);
        }
        // Takes the quads of all roads together, so a gap may be covered by several roads, as in
        // the crossing rows.
        const std::vector<Rect> parts = BgLayer::uncovered(area, covered, 6, 16);

        float drawn = 0;
        for (const Rect& part : parts) {
            EXPECT_TRUE(area.contains(part.origin) && area.contains({part.maxX(), part.maxY()}))
                << part.minX() << "," << part.minY();
            drawn += part.size.width * part.size.height;
        }
        for (float x = 0.3f; x < area.maxX(); x += 1.1f) {
            for (float y = 0.2f; y < area.maxY(); y += 1.3f) {
                // The comparisons are strict, so a sample on the border between two parts does not
                // count as an overlap.
                const auto inside = [&](const Rect& part) {
                    return x > part.minX() && x < part.maxX() && y > part.minY() && y < part.maxY();
                };
                ASSERT_LE(std::ranges::count_if(parts, inside), 1) << x << "," << y;
                if (std::ranges::any_of(parts, [&](const Rect& part) { return part.contains({x, y}); }))
                    continue;
                // A gap is checked against the road strips themselves and not against the quads
                // from coveredBy, so a quad that is too large fails here as well.
                ASSERT_TRUE(std::ranges::any_of(roads,
                                                [&](const auto& road) {
                                                    return inOpaqueMiddle(road, {x, y});
                                                }))
                    << x << "," << y;
            }
        }
        const float whole = area.size.width * area.size.height;
        if (cut) {
            // The bound is close for the column: its middle is 72 wide and 445 long, which hides
            // 32040 of 300000 square points, just under 11 percent.
            EXPECT_LT(drawn, whole * 0.9f);
        } else {
            EXPECT_EQ(drawn, whole);
        }
    }
}

namespace {

// No two colours are alike, so one pixel tells which picture was drawn there.
constexpr Color3B kChapterGround{0, 160, 0}, kBossGround{0, 0, 160}, kShadow{60, 60, 60};
constexpr Color3B kChapterRoad[] = {{220, 0, 0}, {220, 220, 0}};
constexpr Color3B kBossRoad[] = {{220, 0, 220}, {0, 220, 220}};
/// The road pictures are 32 points wide; each has two bands of colour along the way.
constexpr int kRoadWidth = 32;

/// A layer of the scene on a real display, with the pictures of a level of chapter background 2 and of
/// the boss levels.
class RoadPictureTest : public EngineTest {
protected:
    std::unique_ptr<View> makeView() override { return std::make_unique<OffscreenView>(kScreen); }

    void SetUp() override {
        EngineTest::SetUp();
        paint("GameBattleScence_bg2", 200, 200, {kChapterGround, kChapterGround});
        paint("GameBattleScence_bossbg1", 200, 200, {kBossGround, kBossGround});
        paint("GameBattleScence_road_bg2", kRoadWidth, 16, {kChapterRoad[0], kChapterRoad[1]});
        paint("GameBattleScence_bossRoad_bg1", kRoadWidth, 16, {kBossRoad[0], kBossRoad[1]});
        paint("GameBattleScence_road_shadow", 16, 16, {kShadow, kShadow});
        scene_num = kLevel;
        // A single chapter spans the whole level count, so level 13 falls into it and takes the
        // pictures numbered 2.
        Level::getInstance()->m_MapChapterInfo = {{.chapter = 1, .levelNum = kLevelCount, .bgMap = 2}};
    }

    /// Its upper half in one colour, the lower in the other.
    void paint(const std::string& name, int width, int height, std::pair<Color3B, Color3B> colors) const {
        std::vector<std::uint8_t> pixels;
        for (int row = 0; row < height; ++row) {
            const Color3B color = row < height / 2 ? colors.first : colors.second;
            for (int column = 0; column < width; ++column)
                pixels.insert(pixels.end(), {color.r, color.g, color.b, 255});
        }
        std::uint8_t* encoded = nullptr;
        // Lossless encoding keeps the colours exact, which the tests need because they compare
        // pixels for equality. The stride is four bytes a pixel, and the buffer belongs to the
        // caller, who gives it back with WebPFree.
        const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), width, height, width * 4, &encoded);
        ASSERT_TRUE(
            FileUtils::writeFile(m_Folder + name + ".webp", {reinterpret_cast<const char*>(encoded), size}));
        WebPFree(encoded);
    }

    /// The level's road layer alone, on these working paths.
    void show(std::vector<Polyline> paths) {
        // The old layer goes first, so that nothing of an earlier call stays in the picture. The
        // paths have to be in place before the new layer builds its road from them.
        m_Scene->removeAllChildren();
        BallPath::getInstance()->m_Paths = std::move(paths);
        m_Scene->addChild(vorla::create<BgLayer>());
    }

    // Draws a new frame on each call, so the colour reflects the scene as it is now. The cast
    // relies on makeView supplying an OffscreenView.
    static Color3B at(float x, float y) {
        Director::getInstance()->draw();
        return static_cast<OffscreenView*>(Director::getInstance()->getView())->colorAt({x, y});
    }

    static constexpr int kLevel = 13;
};

/// A working path along y, 10 points apart, its point 400 at x = `start` and its last at `end`.
Polyline rowAt(float y, float start, float end) {
    Polyline path;
    // Index 0 lies 4000 points to the left of `start`. The loop after this one adds nothing if
    // `end` equals `start`, which gives the path that stops at point 400.
    for (int index = 0; index <= 400; ++index) path.push_back({start - 10.0f * (400 - index), y});
    while (path.back().x < end) path.push_back(path.back() + Vec2{10, 0});
    return path;
}

}  // namespace

// The road starts at point 400, runs along the path and tiles its picture once for each picture width of
// way; its shadow lies 14 points lower and to the left. A path that ends at point 400 has no road.
TEST_F(RoadPictureTest, TheRoadRunsFromPoint400AndRepeatsItsPictureByItsWidthOverItsShadow) {
    show({rowAt(100, 20, 180), rowAt(160, 180, 180)});
    // The road starts at x 20, so 28 is the middle of the first band, 20 to 36, and 44 the middle
    // of the second. Which colour comes first is left open.
    const Color3B first = at(28, 100);
    const Color3B second = at(28 + kRoadWidth / 2, 100);
    EXPECT_TRUE((first == kChapterRoad[0] && second == kChapterRoad[1]) ||
                (first == kChapterRoad[1] && second == kChapterRoad[0]));
    for (float along = 28; along < 150; along += kRoadWidth) {
        EXPECT_EQ(at(along, 100), first) << along;
        EXPECT_EQ(at(along + kRoadWidth / 2, 100), second) << along;
    }

    // The road spans y 84 to 116 and x 20 to 170, as its last rung is one point before the path's
    // end at 180. Moved by 14 both ways, the shadow spans y 70 to 102 and x 6 to 156. The samples
    // lie just inside and outside these edges.
    const struct {
        const char* name;
        Vec2 point;
        Color3B color;
    } around[] = {
        {"before point 400", {15, 110}, kChapterGround},
        {"at point 400", {25, 110}, first},
        {"the road's upper edge", {92, 114}, first},
        {"above the road", {100, 119}, kChapterGround},
        {"the shadow's lower edge", {100, 71}, kShadow},
        {"below the shadow", {100, 68}, kChapterGround},
        {"the shadow's start", {7, 90}, kShadow},
        {"before the shadow's start", {4, 90}, kChapterGround},
        {"the shadow's end", {155, 75}, kShadow},
        {"after the shadow's end", {158, 75}, kChapterGround},
        {"a path that ends at point 400", {165, 160}, kChapterGround},
        {"below that path", {150, 140}, kChapterGround},
    };
    for (const auto& [name, point, color] : around) EXPECT_EQ(at(point.x, point.y), color) << name;
}

TEST_F(RoadPictureTest, ABossLevelHasTheBossPicturesAndOtherLevelsThoseOfTheirChapter) {
    for (const int boss : {0, 1, 2}) {
        SCOPED_TRACE(boss);
        // Levels count from 1 and this table from 0. Boss 0 means no boss, while 1 and 2 must both
        // give the boss pictures.
        Level::swi[kLevel - 1].bossID = boss;
        show({rowAt(100, 20, 180)});
        EXPECT_EQ(at(100, 150), boss ? kBossGround : kChapterGround);
        const Color3B road = at(28, 100);
        const Color3B(&colors)[2] = boss ? kBossRoad : kChapterRoad;
        EXPECT_TRUE(road == colors[0] || road == colors[1]);
    }
}

namespace {

using ShaderBaseTest = RoadPictureTest;

}  // namespace

// Uses the picture fixture because compiling a shader needs a live graphics context. The broken
// source names an undeclared variable, so it fails to compile, and a failed build must leave no
// program behind.
TEST_F(ShaderBaseTest, AFragmentShaderFileBuildsAProgramAndAMissingOrBrokenOneNone) {
    const struct {
        const char* name;
        const char* file;
        std::string source;
        bool builds;
    } cases[] = {
        {"a sound shader", "tint.fsh", "varying lowp vec4 v_color; void main() { gl_FragColor = v_color; }",
         true},
        {"a broken shader", "broken.fsh", "void main() { gl_FragColor = undeclared; }", false},
        {"no file", "absent.fsh", "", false},
    };
    for (const auto& [name, file, source, builds] : cases) {
        SCOPED_TRACE(name);
        // An empty source stands for the missing file, so nothing is written for it.
        if (!source.empty()) {
            ASSERT_TRUE(FileUtils::writeFile(m_Folder + file, source));
        }
        ShaderBase shader;
        EXPECT_EQ(shader.initGLProgramState(file), builds);
        EXPECT_EQ(shader.getProgram() != nullptr, builds);
    }
}
