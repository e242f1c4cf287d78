/*
 * Keeps a list of filled polygons and draws each as a fan of triangles around its first corner.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

namespace vorla {

void DrawNode::drawPolygon(std::span<const Vec2> corners, Color4F fill) {
    m_Polygons.push_back({{corners.begin(), corners.end()}, fill});
}

void DrawNode::draw(Renderer& renderer, const Transform& transform, Color4B tint) {
    for (const auto& [corners, fill] : m_Polygons) {
        const Color4B color = vertexColor(tinted(fill, tint), Blend::Normal);
        const auto vertex = [&](Vec2 corner) { return Vertex{transform.apply(corner), {}, color}; };
        // Five corners give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4), each sent as a quad
        // with its last corner doubled.
        for (std::size_t index = 2; index < corners.size(); ++index) {
            const Vertex last = vertex(corners[index]);
            renderer.addQuad(nullptr, {vertex(corners[0]), vertex(corners[index - 1]), last, last});
        }
    }
}

}  // namespace vorla
