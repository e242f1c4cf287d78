/*
 * Keeps the shared stack of layers and passes a key press to the one on top. With an empty stack
 * the press is dropped.
 */
#include "shell/LayerOrderCtrl.h"

#include <algorithm>

LayerOrderCtrl* LayerOrderCtrl::getInstance() {
    static auto* const m_instance = new LayerOrderCtrl;
    return m_instance;
}

void LayerOrderCtrl::remove(LayerOrderBase* layer) {
    // The search starts at the top, so a layer pushed twice keeps its lower entry.
    const auto entry = std::ranges::find(m_Layers, layer);
    if (entry != m_Layers.end()) m_Layers.erase(entry);
}

void LayerOrderCtrl::pop() {
    if (!m_Layers.empty()) m_Layers.pop_front();
}

void LayerOrderCtrl::sendMsg(KeyPressType press) {
    LayerOrderBase* top = m_Layers.empty() ? nullptr : m_Layers.front();
    if (!top) return;
    if (press == KeyPressType::Home) top->handleHomePress();
    if (press == KeyPressType::Back) top->handleBackPress();
}
