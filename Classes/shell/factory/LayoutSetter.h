#pragma once

#include "engine/ui/Widget.h"
#include "shell/factory/LayoutInfo.h"

namespace Common {

/// Checks that there are both a widget and a record; it changes neither.
struct LayoutSetter {
    static bool setLayoutProperty(const vorla::ui::Widget* widget, const s_LayoutInfo* info) {
        return widget && info;
    }
};

}  // namespace Common
