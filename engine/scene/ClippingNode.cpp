/*
 * Draws a node and its children through the renderer's clip, with the stencil placed by the node's
 * own transform.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace vorla {

void ClippingNode::drawWithChildren(Renderer& renderer, const Transform& transform, Color4B tint) {
    const auto shape = [&] {
        if (m_Stencil) m_Stencil->visit(renderer, transform, {});
    };
    renderer.clip(shape, m_Inverted, [&] { Node::drawWithChildren(renderer, transform, tint); });
}

}  // namespace vorla
