#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Common {

enum class MsgType { Notification = 0, Broadcast = 1 };

/// Listens to one message name of the `NotificationCenter` for as long as it lives. It may be
/// destroyed at any time, even by its own callback. With an empty name it hears nothing.
class Observer {
public:
    /// The name is empty for a broadcast.
    using Callback = std::function<void(MsgType type, const std::string& name, void* data)>;

    Observer(std::string messageName, Callback onMessage);
    virtual ~Observer();

    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

private:
    friend class NotificationCenter;

    std::shared_ptr<Callback> callback;  ///< Shared with a running call, which may destroy the observer.
    std::string name;
};

}  // namespace Common
