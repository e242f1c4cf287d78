#pragma once

#include "engine/ui/Widget.h"
#include "shell/factory/LayoutInfo.h"

namespace Common {

/// Makes the empty widget of a record's kind. The rest of a record is applied only by `UIFactory`.
struct LayoutCreator {
    static vorla::ui::Widget* createWidgetWithLayout(const s_LayoutInfo* info);
};

}  // namespace Common
