/*
 * Checks who hears a code posted on the shared message bus, and in which order, including when
 * receivers change the list or post again in the middle of a delivery.
 */
#include <gmock/gmock.h>

#include <functional>

#include "ui/MsgDispatch.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Receiver : MsgDispatchDelegate {
    void receiveMsg(int code) override {
        codes.push_back(code);
        // The code is noted before the hook runs, so codes keeps the order of arrival even if the
        // hook posts another one.
        if (onCode) onCode(code);
    }
    std::vector<int> codes;
    std::function<void(int)> onCode;
};

class MsgDispatchTest : public testing::Test {
protected:
    // The bus outlives the test, while the receivers are locals of the test body, so their
    // registrations must not carry over into the next test.
    ~MsgDispatchTest() override { bus().clearMsgReceive(); }
    static MsgDispatch& bus() { return *MsgDispatch::getInstance(); }
};

}  // namespace

TEST_F(MsgDispatchTest, EachReceiverHearsACodeOnceInTheOrderItRegistered) {
    Receiver first, second, stranger;
    std::vector<const Receiver*> order;
    first.onCode = [&](int) { order.push_back(&first); };
    second.onCode = [&](int) { order.push_back(&second); };
    bus().insertMsg(7);  // Nobody listens yet.
    bus().registMsgReceive(&second);
    bus().registMsgReceive(&first);
    // Registering again neither doubles the delivery nor moves the receiver: second still hears 0
    // once, ahead of first.
    bus().registMsgReceive(&second);
    bus().removeMsgReceive(&stranger);

    bus().insertMsg(0);
    EXPECT_THAT(second.codes, ElementsAre(0));
    EXPECT_THAT(first.codes, ElementsAre(0));
    EXPECT_THAT(order, ElementsAre(&second, &first));
}

TEST_F(MsgDispatchTest, ReceiversMayLeaveJoinAndPostWhileACodeIsDelivered) {
    Receiver a, b, c, late;
    a.onCode = [&](int code) {
        bus().removeMsgReceive(&a);
        if (code == 2) bus().registMsgReceive(&late);
    };
    b.onCode = [&](int code) {
        if (code == 2) bus().removeMsgReceive(&c);
        if (code == 2) bus().insertMsg(1);
    };
    for (Receiver* receiver : {&a, &b, &c}) bus().registMsgReceive(receiver);

    // Code 2 reaches a, which leaves and adds late, then b, which removes c and posts 1. That
    // leaves b and late to hear the 1.
    bus().insertMsg(2);
    EXPECT_THAT(a.codes, ElementsAre(2));
    EXPECT_THAT(b.codes, ElementsAre(2, 1)) << "a code posted during a delivery follows it";
    EXPECT_THAT(c.codes, IsEmpty()) << "removed before its turn";
    EXPECT_THAT(late.codes, ElementsAre(1)) << "joined during the delivery of 2";
}
