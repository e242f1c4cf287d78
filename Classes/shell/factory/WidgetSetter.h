#pragma once

#include "engine/ui/Widget.h"
#include "shell/factory/LayoutInfo.h"

namespace Common {

/// Applies property texts, whose meaning depends on the widget's kind and on how many there are.
struct WidgetSetter {
    /// False for a kind that it does not know, a widget of another kind, or no texts for a kind that
    /// takes some. A count that means nothing for the kind applies nothing.
    static bool setWidgetProperty(WidgetType type, vorla::ui::Widget* widget,
                                  const std::vector<std::string>& texts);
};

}  // namespace Common
