/*
 * Ties registration to lifetime: the constructor registers the observer under its name, and the
 * destructor withdraws it from every name.
 */
#include "common/Observer.h"

#include <utility>

#include "common/NotificationCenter.h"

namespace Common {

Observer::Observer(std::string messageName, Callback onMessage)
    : callback(std::make_shared<Callback>(std::move(onMessage))), name(std::move(messageName)) {
    NotificationCenter::getInstance()->registerObserver(name, this);
}

Observer::~Observer() {
    NotificationCenter::getInstance()->forget(this);
}

}  // namespace Common
