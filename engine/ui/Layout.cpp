/*
 * Draws the layout and its children, confined to its content rectangle when clipping is on.
 */
#include "engine/ui/Layout.h"

namespace vorla::ui {

void Layout::drawWithChildren(Renderer& renderer, const Transform& transform, Color4B tint) {
    const auto content = [&] { Widget::drawWithChildren(renderer, transform, tint); };
    if (m_Clips) {
        renderer.clip([&] { renderer.addRect(transform, {{}, getContentSize()}, {}); }, false, content);
    } else {
        content();
    }
}

}  // namespace vorla::ui
