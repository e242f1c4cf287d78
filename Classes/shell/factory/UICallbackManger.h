#pragma once

#include <unordered_map>

#include "shell/factory/UILogicReceiver.h"

namespace Common {

struct s_EventCallbackData {
    std::string name = "NULL";
    std::function<void(vorla::Ref* sender, vorla::ui::TouchEventType, void* userData)> callback;
};

/// Touch callbacks under event names. The first record bound under a name keeps it until it is unbound.
class UICallbackManger {
public:
    using Record = std::shared_ptr<s_EventCallbackData>;

    static UICallbackManger* getInstance();

    void bindCallback(const Record& record) { m_Records.try_emplace(record->name, record); }
    void unbindCallback(const std::string& name) { m_Records.erase(name); }
    /// Null if nothing is bound under the name.
    Record getEventCallbackData(const std::string& name) const;
    void invokeEventCallback(const std::string& name, vorla::Ref* sender, vorla::ui::TouchEventType type,
                             void* userData) const;
    UILogicReceiver* getLogicReceiver() { return &m_Receiver; }

private:
    std::unordered_map<std::string, Record> m_Records;
    UILogicReceiver m_Receiver;
};

}  // namespace Common
