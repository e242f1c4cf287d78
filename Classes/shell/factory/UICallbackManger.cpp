#include "shell/factory/UICallbackManger.h"

using namespace vorla;

namespace Common {

UICallbackManger* UICallbackManger::getInstance() {
    static auto* instance = new UICallbackManger;
    return instance;
}

UICallbackManger::Record UICallbackManger::getEventCallbackData(const std::string& name) const {
    const auto found = m_Records.find(name);
    return found == m_Records.end() ? nullptr : found->second;
}

void UICallbackManger::invokeEventCallback(const std::string& name, Ref* sender, ui::TouchEventType type,
                                           void* userData) const {
    const Record record = getEventCallbackData(name);
    if (record && record->callback) record->callback(sender, type, userData);
}

}  // namespace Common
