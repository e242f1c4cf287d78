#pragma once

#include <deque>

#include "shell/LayerOrderBase.h"

enum class KeyPressType { Home = 0, Back = 1 };

/// The stack of layers that answer keys. A press reaches the top one alone.
///
/// The stack owns nothing: a layer pushes itself when it enters and removes itself when it exits.
class LayerOrderCtrl {
public:
    static LayerOrderCtrl* getInstance();

    void push(LayerOrderBase* layer) { m_Layers.push_front(layer); }
    /// Takes out the topmost entry for the layer, if there is one.
    void remove(LayerOrderBase* layer);
    void pop();
    void clear() { m_Layers.clear(); }
    void sendMsg(KeyPressType press);

private:
    std::deque<LayerOrderBase*> m_Layers;  ///< The front is the top.
};
