#pragma once

/// The codes that travel on `MsgDispatch`.
namespace msg {
inline constexpr int kLevelUnlockClosed = 0;
inline constexpr int kVideoRewarded = 1;
inline constexpr int kVideoClosed = 2;
}  // namespace msg

/// A receiver on `MsgDispatch`. It registers as it enters the scene and removes itself as it exits.
class MsgDispatchDelegate {
public:
    virtual void receiveMsg(int code) = 0;

protected:
    ~MsgDispatchDelegate() = default;
};
