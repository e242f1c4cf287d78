#pragma once

#include <vector>

#include "engine/ui/Widget.h"
#include "ui/ResultPanel.h"

/// The panel that ends a won level, with its stars and fireworks: next level, replay, or back to the
/// map. After level 3 it first asks for a rating, until the player has given one.
class LayerWin : public ResultPanel {
public:
    enum class Side { Left = 1, Right = 2 };

    static LayerWin* create(int stars, int score, int combo) {
        return vorla::create<LayerWin>(stars, score, combo);
    }

    void nextLevelCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void backMapCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void rateLaterCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void gotoRateCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void shareBtnCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void handleBackPress() override { backToMapScene(); }

    void backToMapScene() { leaveForMap(); }
    void showRateCallback();
    void animOverCallback() override;
    /// One firework beside the panel.
    void addWinEffect(Side side);

private:
    void initUI() override;
    void addContent() override;
    void onContentLaidOut() override;
    void onButtonsShown() override { showRateCallback(); }
    bool allowsNativeAd() const override;
    float nativeAdLift(bool withBanner) const override { return withBanner ? 0 : 20; }

    void fillStar(const vorla::Node& frame, int turn);
    void closeRatePrompt();

    std::vector<vorla::Node*> m_StarFrames;
};
