#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/Observer.h"

namespace Common {

/// Delivers a message to the observers of one name, or to all, in the order of their names and then of
/// their registration. It owns no observer, and belongs to one thread.
///
/// A callback may change the table: who leaves during a delivery hears no more of it, and who joins
/// hears the next.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();

    /// False for an empty name, a null observer, or a pair that is already registered.
    bool registerObserver(const std::string& name, Observer* observer);
    void unregisterObserver(const std::string& name, Observer* observer);
    /// Erases what has been unregistered, and is always true.
    bool removeNow();

    void notify(const std::string& name, void* data);
    void broadcast(void* data);

private:
    friend class Observer;

    struct Entry {
        bool active;
        Observer* observer;
    };
    /// A delivery shares the entries it has yet to visit, so that they can be erased under it.
    using Table = std::multimap<std::string, std::shared_ptr<Entry>>;

    NotificationCenter() = default;

    static bool _validParamCheck(const std::string& name);
    static bool _validParamCheck(const std::string& name, const Observer* observer);
    bool _isReg(const std::string& name, const Observer* observer) const;
    bool _registerObserver(const std::string& name, Observer* observer);
    void _unregisterObserver(const std::string& name, const Observer* observer);
    bool _removeObserver();
    void _notify(const std::string& name, void* data);
    void _broadcast(void* data);

    Entry* find(const std::string& name, const Observer* observer) const;
    /// Unregisters the observer from every name.
    void forget(const Observer* observer);
    /// Takes copies, since a callback may destroy both the entries and the text of the name.
    static void deliver(Table listeners, MsgType type, std::string name, void* data);

    Table m_Listeners;
};

}  // namespace Common
