#pragma once

#include "engine/scene/Node.h"

namespace vorla {

/// Shows its children only inside the shape of a stencil node, or only outside it when inverted.
/// The stencil lies in this node's space and is not itself shown.
class ClippingNode : public Node {
public:
    static ClippingNode* create() { return vorla::create<ClippingNode>(); }

    void setStencil(Node* stencil) { m_Stencil = stencil; }
    void setInverted(bool inverted) { m_Inverted = inverted; }

protected:
    void drawWithChildren(Renderer& renderer, const Transform& transform, Color4B tint) override;

private:
    Handle<Node> m_Stencil;
    bool m_Inverted = false;
};

}  // namespace vorla
