#pragma once

#include "shell/widgets/WidgetDialog.h"

/// Base of the slides that take a dialog's panel in or out. It is a child of the node that it moves.
class WidgetAction : public vorla::Node {
public:
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3, None = 4 };

    explicit WidgetAction(Edge edge = Edge::None) : m_Edge(edge) {}

    virtual void RunWidgetAction() = 0;
    virtual void CompleteAction() = 0;

    void PauseWidgetAction() { pause(); }
    void ResumeWidgetAction() { resume(); }
    void StopWidgetAction() { stopAllActions(); }
    bool IsActionComplete() const { return m_Complete; }

protected:
    /// The unit vector from the middle of the screen towards the edge; zero for none.
    vorla::Vec2 outwards() const;
    /// The middle of the edge, and of the moved node's side that faces the screen from there, as fractions.
    vorla::Vec2 edgeMiddle() const { return vorla::anchor::kMiddle + outwards() / 2; }
    vorla::Vec2 innerSide() const { return vorla::anchor::kMiddle - outwards() / 2; }
    /// Tells the parent, if that is a dialog.
    void complete(WidgetActionType type);

    Edge m_Edge;

private:
    bool m_Complete = false;
};
