#pragma once

#include <string>

#include "engine/ui/LoadingBar.h"
#include "shell/LayerOrderBase.h"
#include "shell/widgets/WidgetDialog.h"
#include "ui/MsgDispatchDelegate.h"

/// Offers a second chance when a level is about to be lost. The choice comes back as `Other` with one
/// of the tags; when the video offer runs out, the dialog leaves by itself and the level is lost.
class UIDialogReverse : public WidgetDialog, public LayerOrderBase, public MsgDispatchDelegate {
public:
    static constexpr int kVideoMode = 1;
    static constexpr int kRateMode = 2;

    static constexpr int kWatchVideoTag = 1;
    static constexpr int kRateTag = 2;
    static constexpr int kGiveUpTag = 3;

    static UIDialogReverse* create(const std::string& panelPicture, const std::string& closePicture,
                                   int mode);
    UIDialogReverse(const std::string& panelPicture, const std::string& closePicture, int mode)
        : WidgetDialog(panelPicture, closePicture), m_Mode(mode) {}

    bool init() override;
    bool initDialog() override;
    void onEnter() override;
    void onExit() override;

    void receiveMsg(int code) override;
    void handleBackPress() override { sendResult(DialogResult::Other, kGiveUpTag); }

private:
    void initRateForReborn();
    vorla::Node* addChoice(const std::string& picture, vorla::Vec2 place, int tag);
    void animOverCallback() { m_Counting = true; }
    void updateprocess(float dt);

    vorla::ui::LoadingBar* m_CountdownBar = nullptr;
    float m_Elapsed = 0;
    bool m_Counting = false;
    int m_Mode;
};
