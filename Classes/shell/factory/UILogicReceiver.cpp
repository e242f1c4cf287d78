/*
 * Forwards a touch to the callback manager by event name; a null sender, one that is not a `Node`,
 * or an empty name gives a warning instead.
 */
#include "shell/factory/UILogicReceiver.h"

#include "common/Logger.h"
#include "shell/factory/UICallbackManger.h"

using namespace vorla;

namespace Common {

void UILogicReceiver::onBtnUniCallback(Ref* sender, ui::TouchEventType type, const std::string& eventName) {
    if (dynamic_cast<Node*>(sender) && !eventName.empty()) {
        UICallbackManger::getInstance()->invokeEventCallback(eventName, sender, type, nullptr);
    } else {
        Logger::log_warn("Ref* dynamic_cast to Node* failed or eventName was nil!!!");
    }
}

}  // namespace Common
