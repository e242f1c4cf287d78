#pragma once

#include "engine/scene/Layer.h"
#include "shell/LayerOrderBase.h"

/// Asks whether to quit. It takes neither touches nor the back key until its panel has dropped in.
class UIDialogExit : public vorla::Layer, public LayerOrderBase {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void handleBackPress() override;

private:
    void initUI();
    void addButton(const char* frame, const char* name, float across, void (UIDialogExit::*handler)());
    void intoAnimate();
    void outAnimate() { removeFromParent(); }
    void layerClose() { outAnimate(); }

    void onBtnExitClicked();
    void onBtnShareClicked();
    void onBtnContinueClicked();

    vorla::Node* m_Panel = nullptr;
};
