/*
 * Keeps touch callbacks in a map by event name and runs them on request. The logic receiver that
 * it owns gets the touches of factory-made widgets and comes back to `invokeEventCallback` with
 * the event name.
 */
#include "shell/factory/UICallbackManger.h"

using namespace vorla;

namespace Common {

UICallbackManger* UICallbackManger::getInstance() {
    std::call_once(instance_created, [] { m_instance.reset(new UICallbackManger); });
    return m_instance.get();
}

UICallbackManger::Record UICallbackManger::getEventCallbackData(const std::string& name) const {
    const auto found = m_Records.find(name);
    return found == m_Records.end() ? nullptr : found->second;
}

void UICallbackManger::invokeEventCallback(const std::string& name, Ref* sender, ui::TouchEventType type,
                                           void* userData) const {
    // Held here, since the callback may unbind its own record.
    if (const Record record = getEventCallbackData(name); record && record->callback)
        _invokeEventCallback(record->callback, sender, type, userData);
}

bool UICallbackManger::_init() {
    m_LogicReceiver = std::make_unique<UILogicReceiver>();
    return true;
}

void UICallbackManger::_clear() {
    _clearEventCallbackData();
    m_LogicReceiver.reset();
}

void UICallbackManger::_bindCallback(const Record& record) {
    // The key is copied from the record at this moment, so a later change of the record's `name`
    // does not move it: lookup and unbinding still go by the old name.
    if (record && !_isExistData(record->name)) m_Records.emplace(record->name, record);
}

void UICallbackManger::_invokeEventCallback(const Callback& callback, Ref* sender, ui::TouchEventType type,
                                            void* userData) {
    callback(sender, type, userData);
}

}  // namespace Common
