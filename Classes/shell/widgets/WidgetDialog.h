#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "platform/StatisticsLayer.h"

enum class WidgetActionType { MovedIn = 0, MovedOut = 1 };

/// Base of the modal dialogs: it dims the screen, takes every touch, shows a panel in the middle and
/// reports the player's choice to one callback. It never removes itself; its owner does.
class WidgetDialog : public Common::StatisticsLayer {
public:
    enum class DialogResult { OK = 0, Cancel = 1, Close = 2, Yes = 3, No = 4, Other = 5 };
    /// The number is the button's tag for `Other`, and -1 otherwise.
    using ResultCallback = std::function<void(vorla::Node* dialog, DialogResult, int)>;

    /// Frame names. An empty one leaves out the panel, or its close button.
    WidgetDialog(const std::string& panelPicture, const std::string& closePicture);

    /// Builds the content; a subclass calls it from its `init`.
    virtual bool initDialog() = 0;
    virtual void onWidgetActionComplete(WidgetActionType) {}

    /// There is one callback; a new one replaces it.
    void addDialogResultCallback(ResultCallback callback) { m_ResultCallback = std::move(callback); }
    /// A null parent means the dialog, and z order 0 means above the panel. An `Other` button answers
    /// once, a `Close` button never. Null for an empty picture name.
    vorla::ui::Button* addButton(const std::string& picture, DialogResult result, vorla::Vec2 position,
                                 vorla::Node* parent, int tag, int zOrder, bool normalized);

    void OnDialogOK(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void OnDialogCancel(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void OnDialogYes(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void OnDialogNo(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void OnDialogOther(vorla::Ref* sender, vorla::ui::TouchEventType type);

    /// The dialog's own listener claims every touch that its widgets leave, so nothing below reacts.
    bool OnTouchBegan(const vorla::Touch&) { return true; }
    void OnTouchMove(const vorla::Touch&) {}
    void OnTouchEnd(const vorla::Touch&) {}

protected:
    static constexpr int kMaskZOrder = 100;
    static constexpr int kPanelZOrder = 101;
    static constexpr int kButtonZOrder = 102;

    /// Calls the result callback, if there is one.
    void sendResult(DialogResult result, int value = -1);

    vorla::ui::ImageView* m_Panel = nullptr;
    vorla::ui::Button* m_CloseBtn = nullptr;

private:
    bool initMain(const std::string& panelPicture, const std::string& closePicture);
    void onClose(vorla::ui::TouchEventType type);
    void onAnswer(DialogResult result, vorla::Ref* sender, vorla::ui::TouchEventType type);

    ResultCallback m_ResultCallback;
    bool m_ClosePressed = false;
};

/// Dialogs always swallow the touches they do not use, whatever this is told; it changes nothing.
void SetSwallowTouch(bool swallow);
