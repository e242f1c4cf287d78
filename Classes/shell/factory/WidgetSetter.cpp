#include "shell/factory/WidgetSetter.h"

#include "common/CommonHelper.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"

using namespace vorla;

namespace Common {

namespace {

using Texts = std::vector<std::string>;

float wholeNumber(const std::string& text) {
    return static_cast<float>(CommonHelper::String2Int(text));
}

void configure(ui::Button& button, const Texts& texts) {
    if (texts.size() == 1) button.loadTextures(texts[0], texts[0], texts[0], PictureSource::File);
    if (texts.size() == 3) button.loadTextures(texts[0], texts[1], texts[2], PictureSource::Frame);
}

void configure(ui::CheckBox& box, const Texts& texts) {
    if (texts.size() == 1)
        box.loadTextures({texts[0], texts[0], texts[0], texts[0], texts[0]}, PictureSource::File);
    if (texts.size() == 5)
        box.loadTextures({texts[0], texts[1], texts[2], texts[3], texts[4]}, PictureSource::Frame);
}

void configure(ui::ImageView& image, const Texts& texts) {
    if (texts.size() == 1) image.loadTexture(texts[0], PictureSource::Frame);
}

void configure(ui::Text& label, const Texts& texts) {
    if (texts.size() != 3) return;
    label.setFont(texts[1], wholeNumber(texts[2]));
    label.setString(texts[0]);
}

void configure(ui::TextAtlas& label, const Texts& texts) {
    if (texts.size() != 5) return;
    label.setCharacterMap(texts[1], {wholeNumber(texts[2]), wholeNumber(texts[3])}, texts[4]);
    label.setString(texts[0]);
}

void configure(ui::LoadingBar& bar, const Texts& texts) {
    if (texts.size() != 2) return;
    bar.loadTexture(texts[0], PictureSource::Frame);
    bar.setPercent(CommonHelper::String2Float(texts[1]));
}

void configure(ui::Slider& slider, const Texts& texts) {
    if (texts.size() != 5) return;
    slider.loadTexture(texts[0], PictureSource::Frame);
    slider.loadThumbTextures(texts[1], texts[2], texts[3], PictureSource::Frame);
    const float percent = CommonHelper::String2Float(texts[4]);
    slider.setPercent(percent > 0 ? static_cast<int>(std::min(percent, 100.0f)) : 0);
}

void configure(ui::TextField& field, const Texts& texts) {
    if (texts.size() != 3) return;
    field.setFont(texts[1], wholeNumber(texts[2]));
    field.setPlaceHolder(texts[0]);
}

void configure(ui::BitmapText& label, const Texts& texts) {
    if (texts.size() != 2) return;
    label.setString(texts[0]);
    label.setFontFile(texts[1]);
}

template <class Kind>
bool configureAs(ui::Widget* widget, const Texts& texts) {
    auto* typed = dynamic_cast<Kind*>(widget);
    if (!typed || texts.empty()) return false;
    configure(*typed, texts);
    return true;
}

}  // namespace

bool WidgetSetter::setWidgetProperty(WidgetType type, ui::Widget* widget, const Texts& texts) {
    switch (type) {
        case WidgetType::Widget:
        case WidgetType::Layout:
        case WidgetType::ScrollView:
        case WidgetType::ListView:
        case WidgetType::PageView:
        case WidgetType::RichText: return true;
        case WidgetType::Button: return configureAs<ui::Button>(widget, texts);
        case WidgetType::CheckBox: return configureAs<ui::CheckBox>(widget, texts);
        case WidgetType::ImageView: return configureAs<ui::ImageView>(widget, texts);
        case WidgetType::Text: return configureAs<ui::Text>(widget, texts);
        case WidgetType::TextAtlas: return configureAs<ui::TextAtlas>(widget, texts);
        case WidgetType::LoadingBar: return configureAs<ui::LoadingBar>(widget, texts);
        case WidgetType::Slider: return configureAs<ui::Slider>(widget, texts);
        case WidgetType::TextField: return configureAs<ui::TextField>(widget, texts);
        case WidgetType::BitmapText: return configureAs<ui::BitmapText>(widget, texts);
        default: return false;
    }
}

}  // namespace Common
