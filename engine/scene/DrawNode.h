#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace vorla {

/// Filled shapes in plain colours.
class DrawNode : public Node {
public:
    static DrawNode* create() { return vorla::create<DrawNode>(); }

    /// Adds a convex polygon.
    void drawPolygon(std::span<const Vec2> corners, Color4F fill);

protected:
    void draw(Renderer& renderer, const Transform& transform, Color4B tint) override;

private:
    struct Polygon {
        std::vector<Vec2> corners;
        Color4F fill;
    };

    std::vector<Polygon> m_Polygons;
};

}  // namespace vorla
