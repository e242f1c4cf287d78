/*
 * Queues codes and passes each one to the registered receivers. insertMsg normally returns after
 * the delivery; when called from inside a receiver it only queues, and the loop already running
 * picks the code up.
 */
#include "ui/MsgDispatch.h"

#include <algorithm>
#include <utility>

MsgDispatch* MsgDispatch::getInstance() {
    if (!s_Instance) s_Instance = new MsgDispatch;
    return s_Instance;
}

void MsgDispatch::destroyInstance() {
    if (s_Instance) std::exchange(s_Instance, nullptr)->release();
}

void MsgDispatch::registMsgReceive(MsgDispatchDelegate* receiver) {
    if (std::ranges::count(m_Receivers, receiver) == 0) m_Receivers.push_back(receiver);
}

void MsgDispatch::insertMsg(int code) {
    // Delivered codes stay in the queue until the run ends, so one posted again within the same
    // run is not queued twice.
    if (std::ranges::count(m_Pending, code) == 0) m_Pending.push_back(code);
    dispatchMsgUpdate();
}

void MsgDispatch::dispatchMsgUpdate() {
    // A nested call leaves at once, which keeps a second loop from delivering the same codes
    // again.
    if (std::exchange(m_Delivering, true)) return;
    // By index, since a receiver may post.
    for (std::size_t i = 0; i < m_Pending.size(); ++i) deliver(m_Pending[i]);
    m_Pending.clear();
    m_Delivering = false;
}

void MsgDispatch::deliver(int code) {
    // The copy keeps the loop valid while receivers come and go. The check against the live list
    // skips one that an earlier receiver has just removed, and a newcomer first hears the next
    // code.
    const std::vector<MsgDispatchDelegate*> receivers = m_Receivers;
    for (MsgDispatchDelegate* receiver : receivers) {
        if (std::ranges::count(m_Receivers, receiver) > 0) receiver->receiveMsg(code);
    }
}
