/*
 * Keeps a table of observers by message name and calls them back. Public calls check their
 * arguments and pass to the underscored methods. Leaving marks an entry inactive before erasing
 * it, and a delivery walks its own copy of the table, so the shared mark is how it learns of a
 * departure.
 */
#include "common/NotificationCenter.h"

namespace Common {

NotificationCenter* NotificationCenter::getInstance() {
    // Never deleted, so observers destroyed while the process exits can still unregister.
    static auto* const m_instance = new NotificationCenter;
    return m_instance;
}

bool NotificationCenter::registerObserver(const std::string& name, Observer* observer) {
    return _validParamCheck(name, observer) && !_isReg(name, observer) && _registerObserver(name, observer);
}

void NotificationCenter::unregisterObserver(const std::string& name, Observer* observer) {
    if (_validParamCheck(name, observer)) _unregisterObserver(name, observer);
}

bool NotificationCenter::removeNow() {
    return _removeObserver();
}

void NotificationCenter::notify(const std::string& name, void* data) {
    // An empty name is refused, which keeps it free to denote a broadcast.
    if (_validParamCheck(name)) _notify(name, data);
}

void NotificationCenter::broadcast(void* data) {
    _broadcast(data);
}

bool NotificationCenter::_validParamCheck(const std::string& name) {
    return !name.empty();
}

bool NotificationCenter::_validParamCheck(const std::string& name, const Observer* observer) {
    return _validParamCheck(name) && observer;
}

bool NotificationCenter::_isReg(const std::string& name, const Observer* observer) const {
    return find(name, observer) != nullptr;
}

bool NotificationCenter::_registerObserver(const std::string& name, Observer* observer) {
    // A multimap places an equal key after those present, which keeps the order of registration.
    m_Listeners.emplace(name, std::make_shared<Entry>(Entry{true, observer}));
    return true;
}

void NotificationCenter::_unregisterObserver(const std::string& name, const Observer* observer) {
    // Erasing alone would not reach a running delivery, whose copy still holds the entry.
    if (Entry* entry = find(name, observer)) entry->active = false;
    _removeObserver();
}

bool NotificationCenter::_removeObserver() {
    std::erase_if(m_Listeners, [](const auto& listener) { return !listener.second->active; });
    return true;
}

void NotificationCenter::_notify(const std::string& name, void* data) {
    const auto [first, last] = m_Listeners.equal_range(name);
    deliver(Table(first, last), MsgType::Notification, name, data);
}

void NotificationCenter::_broadcast(void* data) {
    // An observer registered under two names is called twice.
    deliver(m_Listeners, MsgType::Broadcast, "", data);
}

NotificationCenter::Entry* NotificationCenter::find(const std::string& name, const Observer* observer) const {
    for (auto [listener, last] = m_Listeners.equal_range(name); listener != last; ++listener) {
        if (listener->second->observer == observer) return listener->second.get();
    }
    return nullptr;
}

void NotificationCenter::forget(const Observer* observer) {
    for (const auto& [name, entry] : m_Listeners) {
        if (entry->observer == observer) entry->active = false;
    }
    _removeObserver();
}

void NotificationCenter::deliver(Table listeners, MsgType type, std::string name, void* data) {
    for (const auto& listener : listeners) {
        // Must be tested before the observer is touched. If A's callback destroys B, B's entry is
        // inactive by now and its pointer dangles.
        if (!listener.second->active) continue;
        // Holding the callback keeps it alive while it runs, even if it destroys its observer.
        const std::shared_ptr<Observer::Callback> callback = listener.second->observer->callback;
        if (*callback) (*callback)(type, name, data);
    }
}

}  // namespace Common
