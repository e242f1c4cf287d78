#pragma once

#include "engine/ui/Widget.h"

namespace Common {

/// Passes every touch event of a factory-made widget to the callback bound under its event name.
class UILogicReceiver {
public:
    void onBtnUniCallback(vorla::Ref* sender, vorla::ui::TouchEventType type, const std::string& eventName);
};

}  // namespace Common
