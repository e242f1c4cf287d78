#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "shell/LayerOrderBase.h"

/// The frame of the pause, win and fail panels: it dims the level, decides on the advertising, drops a
/// picture in and pops the buttons up. A native ad takes the place of the picture and all that is on it.
class LevelPanel : public vorla::Layer, public LayerOrderBase {
public:
    void onEnter() override;
    void onExit() override;

    /// Called a moment after the last button has popped up.
    virtual void animOverCallback();

protected:
    struct Look {
        std::string name;  ///< Of the node and of its normal layout group.
        std::string bossGroup;
        std::string nativeGroup;  ///< Around a native ad.
        std::string picture;
        std::string bossPicture;
        std::string pictureNodeName;
    };

    struct ButtonPlan {
        std::string picture;
        std::string nativePicture;  ///< Under a native ad, without the shadow.
        vorla::Vec2 place;          ///< In fractions of the parent, until the layout is applied.
        std::string layoutName;
        int popInTurn;
        vorla::ui::TouchCallback handler;
    };

    void buildFrame(const Look& look, const std::vector<ButtonPlan>& plans);

    /// Fills the picture, on a level without a boss. The layout group is applied between these two.
    virtual void addContent() = 0;
    virtual void onContentLaidOut() {}
    virtual void onButtonsShown() {}
    virtual bool allowsNativeAd() const { return true; }
    /// How far the native ad and the buttons move up.
    virtual float nativeAdLift(bool /*withBanner*/) const { return 0; }

    void leave();
    void leaveForMap();

    vorla::Node* m_Panel = nullptr;  ///< Null under a native ad.

private:
    bool chooseNativeAd() const;
    void addPicture(const Look& look);
    vorla::Node* addButton(const ButtonPlan& plan);
    void layOutAroundNativeAd(const std::string& group, const std::vector<vorla::Node*>& buttons);
    void layOutPicture(const Look& look);
    void popIn(const std::vector<vorla::Node*>& buttons);

    bool m_FullAdDue = false;
};
