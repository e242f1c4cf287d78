#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Widget.h"
#include "platform/StatisticsLayer.h"
#include "shell/LayerOrderBase.h"
#include "shell/widgets/WidgetDialog.h"

/// The title screen: start, options, help and, when the host wants it, a promotion button.
/// The back key asks the host whether to quit.
class UIHomeScene : public Common::StatisticsLayer, public LayerOrderBase {
public:
    /// Also empties the key stack. The scene stays empty without the player's records.
    static vorla::Scene* createScene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(vorla::KeyCode key);
    void handleBackPress() override;

    void gameStartCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void optinCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void helpCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void moreGameCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void onColorBlindClicked(vorla::Ref* sender, vorla::ui::CheckBox::EventType event);

    void OnOptinDialogResult(vorla::Node* dialog, WidgetDialog::DialogResult result, int value);
    void OnHelpDialogResult(vorla::Node* dialog, WidgetDialog::DialogResult result, int value);

private:
    bool initUI();
    void addMenu(vorla::Node* background);
    void addPromotionButton();
    void addEdgeEffects();
    void openDialog(WidgetDialog* dialog, WidgetDialog::ResultCallback onResult);
};
