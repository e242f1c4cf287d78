#pragma once

/// A screen, panel or dialog that answers the back and home keys while it is on top of `LayerOrderCtrl`.
class LayerOrderBase {
public:
    virtual void handleBackPress() {}
    virtual void handleHomePress() {}

protected:
    ~LayerOrderBase() = default;
};
