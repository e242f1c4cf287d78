#pragma once

#include "engine/ui/Widget.h"
#include "shell/factory/LayoutInfo.h"

namespace Common {

/// Makes the empty widget of a kind.
struct WidgetCreator {
    /// Null for an unknown kind.
    static vorla::ui::Widget* createWidget(WidgetType type);
};

}  // namespace Common
