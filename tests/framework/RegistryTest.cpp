/*
 * Tests the process-wide notification center and entity manager. Callbacks append to one shared
 * list, so a single comparison checks who was called, how often and in which order.
 */
#include <gmock/gmock.h>

#include "common/BaseGameEntity.h"
#include "common/EntityManager.h"
#include "common/NotificationCenter.h"

using namespace Common;
using testing::ElementsAre;

namespace {

class Notifications : public testing::Test {
protected:
    Observer::Callback recordAs(std::string who) {
        return [this, who](MsgType type, const std::string& name, void* data) {
            EXPECT_EQ(data, this);
            // A notification to "alpha" gives "a 0alpha"; a broadcast has type 1 and an empty
            // name, giving "a 1".
            heard.push_back(who + " " + std::to_string(static_cast<int>(type)) + name);
        };
    }

    NotificationCenter* hub = NotificationCenter::getInstance();
    std::vector<std::string> heard;
};

TEST_F(Notifications, ArriveByNameAndThenByRegistration) {
    Observer c("beta", recordAs("c")), a("alpha", recordAs("a")), b("alpha", recordAs("b")),
        deaf("", recordAs("d"));
    // The constructor has already registered the observer under its name, so a repeat is refused
    // while a second name is accepted.
    EXPECT_FALSE(hub->registerObserver("alpha", &a));
    EXPECT_TRUE(hub->registerObserver("beta", &a));
    hub->notify("alpha", this);
    hub->unregisterObserver("alpha", &b);
    hub->broadcast(this);
    // The broadcast goes name by name, so the observer with two names hears it twice; the one with
    // an empty name hears nothing.
    EXPECT_THAT(heard, ElementsAre("a 0alpha", "b 0alpha", "a 1", "c 1", "a 1"));
}

TEST_F(Notifications, ACallbackMayDestroyItselfAndOthers) {
    std::unique_ptr<Observer> first, second;
    first = std::make_unique<Observer>("alpha", [&](auto&&...) {
        // The callback uses its captures after destroying its own observer, so the center must
        // keep the callable alive until it returns.
        first.reset();
        second.reset();
        heard.push_back("first");
    });
    second = std::make_unique<Observer>("alpha", recordAs("second"));
    hub->registerObserver("beta", second.get());
    Observer third("alpha", recordAs("third"));
    hub->notify("alpha", this);
    hub->broadcast(this);
    EXPECT_THAT(heard, ElementsAre("first", "third 0alpha", "third 1"));
}

TEST(EntityManager, AnIdBelongsToItsFirstEntityUntilRemoved) {
    EntityManager* manager = EntityManager::instance();
    BaseGameEntity first(7), second(7), stranger(2);
    // The counter follows the id set last, 2 + 1, and not the highest, 7.
    EXPECT_EQ(BaseGameEntity::m_NextValidID, 3);
    manager->registerEntity(&first);
    manager->registerEntity(&second);
    manager->removeEntity(&stranger);
    EXPECT_EQ(manager->getEntityFromID(7), &first);
    manager->removeEntity(&first);
    EXPECT_EQ(manager->getEntityFromID(7), nullptr);
}

}  // namespace
