#pragma once

#include <string>

enum class WidgetType {
    None = 0,
    Widget = 1,
    Layout = 2,
    Button = 3,
    CheckBox = 4,
    ImageView = 5,
    Text = 6,
    TextAtlas = 7,
    LoadingBar = 8,
    ScrollView = 9,
    ListView = 10,
    Slider = 11,
    TextField = 12,
    BitmapText = 13,
    PageView = 14,
    RichText = 16,
    HBox = 20,
};

namespace Common {

enum class PositionMode { Unchanged = 0, Absolute = 1, Relative = 2, Centred = 3 };

/// Everything that `UIFactory` needs to make and place one widget.
struct s_LayoutInfo {
    std::string name;
    WidgetType type = WidgetType::None;
    float x = 0, y = 0;
    int propertyCount = 0;  ///< 1 to 3; any other value means none.
    std::string property1, property2, property3;
    std::string touchEventName;  ///< Empty for no callback.
    float scale = 1;
    PositionMode positionMode = PositionMode::Unchanged;
};

}  // namespace Common
