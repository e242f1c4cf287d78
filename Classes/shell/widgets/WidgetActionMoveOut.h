#pragma once

#include "shell/widgets/WidgetAction.h"

/// Slides its parent off an edge of the screen.
class WidgetActionMoveOut : public WidgetAction {
public:
    using WidgetAction::WidgetAction;

    void RunWidgetAction() override;
    void CompleteAction() override { complete(WidgetActionType::MovedOut); }
};
