/*
 * Keeps both pictures as children and flips by changing which one is visible. Touches come through
 * KepControl's listener, and the flip is done before the callback hears of the release.
 */
#include "shell/widgets/KepSwitchButton.h"

#include "shell/widgets/KepPicture.h"

using namespace vorla;

KepSwitchButton* KepSwitchButton::create(const std::string& open, const std::string& close) {
    auto* button = vorla::create<KepSwitchButton>();
    if (!button) return nullptr;
    button->SetOpenButton(open);
    button->SetCloseButton(close);
    // Needs both pictures in place, because ChangeState touches both handles.
    button->ChangeState(true);
    return button;
}

void KepSwitchButton::setImage(Handle<Node>& image, const std::string& frameName) {
    image = addKepPicture(*this, frameName, true, anchor::kMiddle);
    setContentSize(image->getContentSize());
}

void KepSwitchButton::ChangeState(bool open) {
    m_Open = open;
    m_OpenImage->setVisible(open);
    m_CloseImage->setVisible(!open);
}

bool KepSwitchButton::OnTouchBegan(const Touch& touch) {
    // The conversion to node space takes the switch's own position and scale into account, so the
    // rectangle can start at zero.
    if (!Rect({}, m_OpenImage->getContentSize()).contains(convertToNodeSpace(touch.location))) return false;
    BeginEvent();
    return true;
}

void KepSwitchButton::OnTouchEnd(const Touch&) {
    ChangeState(!m_Open);
    ReleaseUpEvent();
}
