#pragma once

#include "engine/ui/Widget.h"

namespace vorla::ui {

/// A container for other nodes, anchored at its bottom left. It can hide what lies outside its size.
class Layout : public Widget {
public:
    static Layout* create() { return vorla::create<Layout>(); }

    Layout() { setAnchorPoint(anchor::kBottomLeft); }
    std::string getDescription() const override { return "Layout"; }

    void setClippingEnabled(bool enabled) { m_Clips = enabled; }

protected:
    bool clipsChildren() const override { return m_Clips; }
    void drawWithChildren(Renderer& renderer, const Transform& transform, Color4B tint) override;

private:
    bool m_Clips = false;
};

}  // namespace vorla::ui
