#pragma once

#include "data/LevelRecords.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "ui/MsgDispatchDelegate.h"

/// The panel over the map for a chapter or level that must first be unlocked: by having won enough
/// stars, which are not spent, or, where the rule allows it, by watching a video.
class MapUnlockLayer : public vorla::Layer, public MsgDispatchDelegate {
public:
    static MapUnlockLayer* create(int unlockId) { return vorla::create<MapUnlockLayer>(unlockId); }

    using Layer::init;
    bool init(int unlockId);
    void onEnter() override;
    void onExit() override;
    void receiveMsg(int code) override;

    void unlockSuccess();
    /// Hands the screen back to whoever opened the panel.
    void closeLayer();
    void uiMoveInAnimate();
    void hideUI();

    void starUnlockCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void specialUnlockCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void backBtnCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);

private:
    void initUI();
    void addStarsNeeded(vorla::Node* background);
    UnlockInfo rule() const;
    bool allowsVideo() const { return rule().type == 1; }

    int m_UnlockId = 0;
    vorla::Node* m_StarsNeededLabel = nullptr;
    bool m_Rewarded = false;
};
