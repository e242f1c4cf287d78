#pragma once

#include <vector>

#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"
#include "platform/StatisticsLayer.h"
#include "ui/MsgDispatchDelegate.h"

class KepLabel;

/// A chapter's levels as cards over the map, four by two. It takes no taps until the cards have popped
/// in, and hides while the unlock panel of one of its levels is open.
class LevelSelectLayer : public Common::StatisticsLayer, public MsgDispatchDelegate {
public:
    static LevelSelectLayer* create(int chapter, int firstLevel, int lastLevel) {
        return vorla::create<LevelSelectLayer>(chapter, firstLevel, lastLevel);
    }

    using StatisticsLayer::init;
    bool init(int chapter, int firstLevel, int lastLevel);
    void onEnter() override;
    void onExit() override;
    void receiveMsg(int code) override;

    int getChapter() const { return m_Chapter; }
    void uiMoveInAnimate();
    void hideUI();

    void levelBtnCall(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void backBtnCall(vorla::Ref* sender, vorla::ui::TouchEventType type);

    // Every chapter fits on one page, so nothing turns pages.
    void pageViewEvent(vorla::Ref* sender, vorla::ui::PageView::EventType event);
    void leftPageBtnCall(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void rightPageBtnCall(vorla::Ref* sender, vorla::ui::TouchEventType type) {
        leftPageBtnCall(sender, type);
    }
    void updateDot() {}
    void controlPageBtn() {}

private:
    void initUI();
    void updatePage();
    void initDotList();
    void showButtonAnimate(const std::vector<vorla::Node*>& cards, vorla::Node* page);
    void animateDoneCallback(bool isLast, vorla::Node* page);

    int m_Chapter = 0;
    int m_FirstLevel = 0;
    int m_LastLevel = 0;
    KepLabel* m_StarLabel = nullptr;
    bool m_TakesInput = false;
};
