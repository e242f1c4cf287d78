#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/MsgDispatchDelegate.h"

/// Lets screens signal each other without holding pointers to each other. Main thread only.
///
/// A code is delivered at once, to the receivers in the order they registered. One posted during a
/// delivery waits its turn. The bus owns no receiver.
class MsgDispatch : public vorla::Ref {
public:
    static MsgDispatch* getInstance();
    static void destroyInstance();

    void registMsgReceive(MsgDispatchDelegate* receiver);
    void removeMsgReceive(MsgDispatchDelegate* receiver) { std::erase(m_Receivers, receiver); }
    void clearMsgReceive() { m_Receivers.clear(); }

    void insertMsg(int code);
    void dispatchMsgUpdate();

private:
    void deliver(int code);

    static inline MsgDispatch* s_Instance = nullptr;

    std::vector<int> m_Pending;
    std::vector<MsgDispatchDelegate*> m_Receivers;
    bool m_Delivering = false;
};
