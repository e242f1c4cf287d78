/*
 * Maps each widget kind to the `create` function of its class, with no properties applied. Both
 * `UIFactory` and `LayoutCreator` get their widgets here, so a kind added to `WidgetType` needs a
 * case in this switch before either can make it.
 */
#include "shell/factory/WidgetCreator.h"

#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/HBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"

using namespace vorla;

namespace Common {

ui::Widget* WidgetCreator::createWidget(WidgetType type) {
    switch (type) {
        case WidgetType::Widget: return ui::Widget::create();
        case WidgetType::Layout: return ui::Layout::create();
        case WidgetType::Button: return ui::Button::create();
        case WidgetType::CheckBox: return ui::CheckBox::create();
        case WidgetType::ImageView: return ui::ImageView::create();
        case WidgetType::Text: return ui::Text::create();
        case WidgetType::TextAtlas: return ui::TextAtlas::create();
        case WidgetType::LoadingBar: return ui::LoadingBar::create();
        case WidgetType::ScrollView: return ui::ScrollView::create();
        case WidgetType::ListView: return ui::ListView::create();
        case WidgetType::Slider: return ui::Slider::create();
        case WidgetType::TextField: return ui::TextField::create();
        case WidgetType::BitmapText: return ui::BitmapText::create();
        case WidgetType::PageView: return ui::PageView::create();
        case WidgetType::RichText: return ui::RichText::create();
        case WidgetType::HBox: return ui::HBox::create();
        // Reached by `None` and by numbers that the enum leaves out, such as 15, between
        // `PageView` and `RichText`. Callers have to expect the null: `LayoutCreator` logs it and
        // returns it, and `UIFactory` skips the packager.
        default: return nullptr;
    }
}

}  // namespace Common
