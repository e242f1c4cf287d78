#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "game/GuideType.h"
#include "platform/StatisticsLayer.h"

/// The tutorial overlay: a dimmed screen with a hole, at which a hand taps.
///
/// Only a touch that begins in the hole reaches the game. When it also ends there, the overlay goes.
class UIGameLayerGuide : public Common::StatisticsLayer {
public:
    bool init() override;

    /// `corners` are those of the hole's square around its centre, clockwise from the top left.
    void ShowMask(const vorla::Vec2* corners, vorla::Vec2 center, vorla::Color4B color);
    void ShowTips(GuideType type);
    /// Leaves the names as they are for a type without a panel.
    static void iconTextFileName(GuideType type, std::string& icon, std::string& text);
    vorla::Vec2 getHoleCenter() const { return m_HoleCenter; }

    bool OnTouchBegan(const vorla::Touch& touch);
    void OnTouchMove(const vorla::Touch&) {}
    void OnTouchEnd(const vorla::Touch& touch);
    void itemGuideGotCallback(vorla::Ref* sender, vorla::ui::TouchEventType event);

private:
    bool isInHole(const vorla::Touch& touch) const;
    void showTap();
    void showPanel();
    void fillPanel(vorla::Node& panel) const;

    vorla::TouchListener* m_TouchListener = nullptr;
    GuideType m_GuideType = GuideType::Shooting;
    vorla::Size m_HoleSize;
    vorla::Vec2 m_HoleCenter;
    bool m_TouchInHole = false;
    bool m_Enabled = true;
};
