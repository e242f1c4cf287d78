/*
 * Builds a modal dialog from a mask, a panel and buttons stacked by z order, and turns button
 * touches into calls of one result callback. Answer buttons go through OnDialogOK or one of its
 * siblings to onAnswer, the close button through onClose, and both paths end in sendResult.
 */
#include "shell/widgets/WidgetDialog.h"

#include <functional>

#include "common/VisibleRect.h"
#include "shell/widgets/ReportButtonClick.h"
#include "shell/widgets/WidgetGreyMaskLayer.h"

using namespace vorla;
using ui::TouchEventType;

WidgetDialog::WidgetDialog(const std::string& panelPicture, const std::string& closePicture) {
    // Runs in the constructor, so the panel and the close button exist before a subclass adds its
    // content in initDialog.
    initMain(panelPicture, closePicture);
}

bool WidgetDialog::initMain(const std::string& panelPicture, const std::string& closePicture) {
    if (!Layer::init()) return false;
    addTouchListener({.swallow = true,
                      .onBegan = std::bind_front(&WidgetDialog::OnTouchBegan, this),
                      .onMoved = std::bind_front(&WidgetDialog::OnTouchMove, this),
                      .onEnded = std::bind_front(&WidgetDialog::OnTouchEnd, this),
                      .onCancelled = {}});
    addChild(WidgetGreyMaskLayer::create(), kMaskZOrder);
    // Leaving out the panel is no failure, but m_Panel and m_CloseBtn then stay null, and a
    // subclass must not use them.
    if (panelPicture.empty()) return true;

    m_Panel = ui::ImageView::create(panelPicture);
    m_Panel->setPosition(VisibleRect::center());
    addChild(m_Panel, kPanelZOrder);
    if (closePicture.empty()) return true;

    m_CloseBtn = ui::Button::create(closePicture);
    m_CloseBtn->setNormalizedPosition({0.95f, 0.95f});
    m_CloseBtn->addTouchEventListener([this](Ref*, TouchEventType type) { onClose(type); });
    m_CloseBtn->setPressedActionEnabled(true);
    m_Panel->addChild(m_CloseBtn, kButtonZOrder);
    return true;
}

ui::Button* WidgetDialog::addButton(const std::string& picture, DialogResult result, Vec2 position,
                                    Node* parent, int tag, int zOrder, bool normalized) {
    if (picture.empty()) return nullptr;
    ui::Button* button = ui::Button::create(picture);
    // The name becomes the last part of the path that ReportButtonClick sends.
    button->setName(picture);
    if (normalized) {
        button->setNormalizedPosition(position);
    } else {
        button->setPosition(position);
    }

    // The button supplies the sender and the touch type later. It holds a plain pointer to the
    // dialog, so a parent from elsewhere must not keep the button longer than the dialog lives.
    const auto bind = [&](auto handler) { button->addTouchEventListener(std::bind_front(handler, this)); };
    switch (result) {
        case DialogResult::OK: bind(&WidgetDialog::OnDialogOK); break;
        case DialogResult::Cancel: bind(&WidgetDialog::OnDialogCancel); break;
        case DialogResult::Yes: bind(&WidgetDialog::OnDialogYes); break;
        case DialogResult::No: bind(&WidgetDialog::OnDialogNo); break;
        case DialogResult::Other:
            // The tag comes back as the callback's number, which tells several such buttons apart.
            button->setTag(tag);
            bind(&WidgetDialog::OnDialogOther);
            break;
        case DialogResult::Close: break;
    }

    button->setPressedActionEnabled(true);
    (parent ? parent : this)->addChild(button, zOrder != 0 ? zOrder : kButtonZOrder);
    return button;
}

// This handler and the next four differ only in the result they pass; onAnswer filters the touch
// type for all of them.
void WidgetDialog::OnDialogOK(Ref* sender, TouchEventType type) {
    onAnswer(DialogResult::OK, sender, type);
}

void WidgetDialog::OnDialogCancel(Ref* sender, TouchEventType type) {
    onAnswer(DialogResult::Cancel, sender, type);
}

void WidgetDialog::OnDialogYes(Ref* sender, TouchEventType type) {
    onAnswer(DialogResult::Yes, sender, type);
}

void WidgetDialog::OnDialogNo(Ref* sender, TouchEventType type) {
    onAnswer(DialogResult::No, sender, type);
}

void WidgetDialog::OnDialogOther(Ref* sender, TouchEventType type) {
    onAnswer(DialogResult::Other, sender, type);
}

void WidgetDialog::onAnswer(DialogResult result, Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    // Comes before the callback, which may take the dialog away, because the report walks up the
    // sender's parents.
    ReportButtonClick(sender);
    playClickSound();
    if (result != DialogResult::Other) {
        sendResult(result);
    } else if (auto* button = dynamic_cast<ui::Button*>(sender)) {
        // Disabled before the callback runs, so a callback that wants another answer can enable
        // the button again.
        button->setEnabled(false);
        sendResult(result, button->getTag());
    }
}

void WidgetDialog::onClose(TouchEventType type) {
    // The flag is set only by an ended touch, as the type is tested first; the beginning of a
    // press does not use up the one close. Unlike the answers, a close is not reported to the
    // statistics.
    if (type != TouchEventType::Ended || std::exchange(m_ClosePressed, true)) return;
    playClickSound();
    m_CloseBtn->setEnabled(false);
    sendResult(DialogResult::Close);
}

void SetSwallowTouch(bool) {}

void WidgetDialog::sendResult(DialogResult result, int value) {
    // A copy, since the callback may replace itself.
    if (const ResultCallback callback = m_ResultCallback) callback(this, result, value);
}
