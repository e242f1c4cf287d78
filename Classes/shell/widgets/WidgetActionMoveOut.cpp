/*
 * Moves the parent until it lies 20 units beyond the chosen edge.
 */
#include "shell/widgets/WidgetActionMoveOut.h"

#include "common/VisibleRect.h"
#include "engine/scene/Actions.h"

void WidgetActionMoveOut::RunWidgetAction() {
    constexpr float kSeconds = 0.25f;
    constexpr float kBeyondEdge = 20;
    Node* panel = getParent();
    if (!panel || m_Edge == Edge::None) return;

    // Anchored by this side, the panel clears the edge whatever its size.
    panel->setAnchorPoint(innerSide());
    panel->runAction(vorla::act::moveTo(
        kSeconds, VisibleRect::getVisibleRect().at(edgeMiddle()) + outwards() * kBeyondEdge));
}
