#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "shell/factory/UILogicReceiver.h"

namespace Common {

struct s_EventCallbackData {
    std::string name = "NULL";  ///< The event name that it is bound under.
    std::function<void(vorla::Ref* sender, vorla::ui::TouchEventType, void* userData)> callback;
};

/// Touch callbacks under event names. The first record bound under a name keeps it until it is unbound;
/// the manager shares each record it holds with whoever made it.
class UICallbackManger {
public:
    using Record = std::shared_ptr<s_EventCallbackData>;

    static UICallbackManger* getInstance();

    /// Ignored when a record is bound under its name already.
    void bindCallback(const Record& record) { _bindCallback(record); }
    void unbindCallback(const std::string& name) { _unbindCallback(name); }
    /// Null if nothing is bound under the name.
    Record getEventCallbackData(const std::string& name) const;
    /// Does nothing if no callback is bound under the name.
    void invokeEventCallback(const std::string& name, vorla::Ref* sender, vorla::ui::TouchEventType type,
                             void* userData) const;
    UILogicReceiver* getLogicReceiver() { return m_LogicReceiver.get(); }

private:
    using Callback = decltype(s_EventCallbackData::callback);

    UICallbackManger() { _init(); }

    bool _init();
    void _clear();
    void _bindCallback(const Record& record);
    void _unbindCallback(const std::string& name) { m_Records.erase(name); }
    bool _isExistData(const std::string& name) const { return m_Records.contains(name); }
    static void _invokeEventCallback(const Callback& callback, vorla::Ref* sender,
                                     vorla::ui::TouchEventType type, void* userData);
    void _clearEventCallbackData() { m_Records.clear(); }

    static inline std::once_flag instance_created;
    static inline std::shared_ptr<UICallbackManger> m_instance;

    std::unordered_map<std::string, Record> m_Records;
    std::unique_ptr<UILogicReceiver> m_LogicReceiver;
};

}  // namespace Common
