#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TileMap.h"
#include "engine/ui/Widget.h"
#include "platform/StatisticsLayer.h"
#include "shell/LayerOrderBase.h"
#include "shell/widgets/WidgetDialog.h"

class Data_Stage;
class ScrollLayer;

/// The chapter map, between the title screen and play. Building it also fills `Level`'s chapter list.
///
/// The level pages and the unlock panel open over it but take no keys, so the back key always leads
/// to the title screen.
class UIMapScene : public Common::StatisticsLayer, public LayerOrderBase {
public:
    static vorla::Scene* createScene();
    /// Null while no map exists.
    static UIMapScene* getInstance() { return s_Live; }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(vorla::KeyCode key);
    void handleBackPress() override;

    /// Starts the level at once.
    void DelayTimeToGameScene(float delay, int level);
    /// Show and hide the back button and the star count.
    void uiMoveInAnimate();
    void hideUI();

    void OnStageBtnClicked(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void OnBackBtnClicked(vorla::Ref* sender, vorla::ui::TouchEventType type);

    /// Spreads drifting clouds along one band of a layer.
    static void randomAddCloud(vorla::Node* layer, float x0, float x1, float y0, float y1);

    // The heart box. Levels cost no hearts, so the map does not show it.
    void UpdateHeartUI();
    void OnTimeCDUpdate(float dt);
    void OnAddHeartBtnClicked(vorla::Ref*, vorla::ui::TouchEventType) {}
    void OnNoMoreHeartDialogResult(vorla::Node* dialog, WidgetDialog::DialogResult result, int value);
    void OnAddHeartDialogResult(vorla::Node* dialog, WidgetDialog::DialogResult, int) {
        dialog->removeFromParent();
    }
    void OnAddDiamondDialogResult(vorla::Node* dialog, WidgetDialog::DialogResult, int) {
        dialog->removeFromParent();
    }

    bool OnTouchBegan(const vorla::Touch&) { return true; }
    void OnTouchMove(const vorla::Touch&) {}
    void OnTouchEnd(const vorla::Touch&) {}

private:
    static constexpr int kMapZOrder = 150;
    static constexpr int kHudZOrder = 151;

    bool initUI();
    bool initMap();
    bool initHUD();
    void addChapters(vorla::Node* road, ScrollLayer* scroll, const Data_Stage& stages);
    static void addClouds(vorla::Node* scroll, float startX);

    static inline vorla::Weak<UIMapScene> s_Live;

    vorla::Label* m_HeartLabel = nullptr;
    float m_SinceHeartRefresh = 0;
};
