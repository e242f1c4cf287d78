/*
 * Makes a widget from a record's type alone.
 */
#include "shell/factory/LayoutCreator.h"

#include "common/Logger.h"
#include "shell/factory/LayoutSetter.h"
#include "shell/factory/WidgetCreator.h"

using namespace vorla;

namespace Common {

ui::Widget* LayoutCreator::createWidgetWithLayout(const s_LayoutInfo* info) {
    if (!info) return nullptr;
    // A type that makes no widget gives null here, which the check below turns into a warning; the
    // caller then receives that null.
    ui::Widget* widget = WidgetCreator::createWidget(info->type);
    if (!LayoutSetter::setLayoutProperty(widget, info))
        Logger::log_warn("create widget error, widget type = %d", static_cast<int>(info->type));
    return widget;
}

}  // namespace Common
