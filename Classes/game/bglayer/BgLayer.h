#pragma once

#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/Polyline.h"

/// A picture drawn in parts, or whole while it has none.
class PartedPicture : public vorla::Sprite {
public:
    /// In points from the picture's bottom left.
    void setParts(std::vector<vorla::Rect> parts) { m_Parts = std::move(parts); }
    const std::vector<vorla::Rect>& getParts() const { return m_Parts; }

protected:
    void draw(vorla::Renderer& renderer, const vorla::Transform& transform, vorla::Color4B tint) override;

private:
    std::vector<vorla::Rect> m_Parts;
};

/// What lies under the chains: the level's background and, along each path, the road with its shadow.
///
/// A road is a triangle strip, built once from the loaded paths and tiled with one picture. Its shadow is
/// the same strip, a little lower and to the left. The background leaves out what the road's opaque middle
/// covers.
class BgLayer : public vorla::Layer {
public:
    /// Vertices in pairs, one from each edge, with their texture coordinates.
    struct Strip {
        Polyline positions;
        Polyline texCoords;
    };

    bool init() override;
    void onExit() override;

    /// The points of a path, from `first`, where a rung of its road starts: the first and the last
    /// stretch, and wherever the path bends. Inside a straight run the rungs are parallel and their quads
    /// make one rectangle, so they are left out: a sliver a few pixels wide costs a software rasteriser
    /// about as much as a large quad.
    static std::vector<int> rungPoints(const Polyline& path, int first, float halfWidth);

    /// The road's shadow, `offset` from it, in pieces to be joined: all of it but what the road's opaque
    /// middle hides on its straight runs. That middle lies from `coreLow` to `coreHigh` across the road,
    /// measured from its centre line towards the strip's first edge.
    static std::vector<Strip> shadowOf(const Strip& road, vorla::Vec2 offset, float coreLow, float coreHigh);

    /// Where the road's opaque middle, from `coreLow` to `coreHigh` across as for `shadowOf`, covers
    /// whatever lies under it: a convex quad, corners in order around it, for each rectangle of the road
    /// that is long enough. Curves are left out.
    static std::vector<Polyline> coveredBy(const Strip& road, float coreLow, float coreHigh);

    /// The parts of `area` that `covered`, convex polygons, do not hold in full: rectangles in bands of
    /// `band` height, each band split where the polygons cover it from its bottom to its top. Bands alike
    /// are joined, and a covered stretch narrower than `narrowest` is not left out.
    static std::vector<vorla::Rect> uncovered(const vorla::Rect& area, const std::vector<Polyline>& covered,
                                              float band, float narrowest);

    /// Builds another kind of shadow, which is not drawn: the one that the kerbs cast onto the road.
    void shadow();
    const std::vector<Strip>& getKerbShadows() const { return m_KerbShadows; }

protected:
    void draw(vorla::Renderer& renderer, const vorla::Transform& transform, vorla::Color4B tint) override;

private:
    void initBg();
    void cutBackground();
    void initData();
    void genPath();
    void vectorToArray();
    void deleteData();
    void onDraw(vorla::Renderer& renderer, const vorla::Transform& transform) const;
    /// Across the road from its centre line, where it is opaque, whatever the filter does; a margin for
    /// rounding is left out.
    std::pair<float, float> opaqueCore() const;
    void drawStrips(vorla::Renderer& renderer, const vorla::Texture* texture,
                    const std::vector<Polyline>& positions, const std::vector<Polyline>& texCoords,
                    const std::vector<int>& counts) const;

    void shadowPos();
    void castKerbShadow(const Polyline& innerStrip, int side);
    void shadowTexPos();

    /// v grows by 1 for each `tileLength` along the strip's first edge, whose u is `firstU`.
    static Polyline tileAlong(const Polyline& strip, float tileLength, float firstU);

    vorla::CustomCommand m_RenderCommand;
    vorla::Handle<PartedPicture> m_Background;
    vorla::Handle<vorla::Sprite> m_RoadSprite;
    vorla::Handle<vorla::Texture> m_RoadTexture;
    vorla::Handle<vorla::Texture> m_ShadowTexture;
    float m_HalfWidth = 0;

    // Per drawn path
    std::vector<Polyline> m_RoadStrips;
    std::vector<Polyline> m_RoadTexCoords;
    std::vector<Polyline> m_InnerStrips;  ///< Between the kerbs.

    // What the graphics device reads, until the layer exits
    std::vector<Polyline> m_PosArrays;
    std::vector<Polyline> m_ShadowPosArrays;
    std::vector<Polyline> m_TexCoordArrays;
    std::vector<int> m_VertexCounts;
    std::vector<Polyline> m_ShadowTexCoordArrays;
    std::vector<int> m_ShadowVertexCounts;

    std::vector<Strip> m_KerbShadows;
    bool m_ShadowOnFarSide = false;
    float m_ShadowLength = 0;
    vorla::Vec2 m_LightDirection;
};
