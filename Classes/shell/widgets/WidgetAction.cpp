/*
 * Turns an edge into the direction that the slides build on, and passes the end of a slide to a
 * parent dialog.
 */
#include "shell/widgets/WidgetAction.h"

vorla::Vec2 WidgetAction::outwards() const {
    switch (m_Edge) {
        case Edge::Left: return {-1, 0};
        case Edge::Right: return {1, 0};
        case Edge::Top: return {0, 1};
        case Edge::Bottom: return {0, -1};
        case Edge::None: break;
    }
    return {};
}

void WidgetAction::complete(WidgetActionType type) {
    // Set first, so IsActionComplete is already true when the dialog is told.
    m_Complete = true;
    if (auto* dialog = dynamic_cast<WidgetDialog*>(getParent())) dialog->onWidgetActionComplete(type);
}
