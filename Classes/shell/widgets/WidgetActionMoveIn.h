#pragma once

#include "shell/widgets/WidgetAction.h"

/// Slides an image view from an edge of its parent back to where it stood.
class WidgetActionMoveIn : public WidgetAction {
public:
    using WidgetAction::WidgetAction;

    void RunWidgetAction() override;
    void CompleteAction() override { complete(WidgetActionType::MovedIn); }
};
