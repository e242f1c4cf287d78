#pragma once

#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"
#include "ui/TitleDialog.h"

/// The help pictures, three to a page. The arrows follow only their own presses, not a swipe.
class UIDialogHelp : public TitleDialog {
public:
    using TitleDialog::TitleDialog;

    bool init() override;
    bool initDialog() override;

    void onLeftClicked(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void onRightClicked(vorla::Ref* sender, vorla::ui::TouchEventType type);

private:
    void addPages();
    vorla::Node* addArrow(const char* picture, const char* name, const char* layoutName,
                          vorla::ui::TouchCallback handler);
    void turnPage(int step);

    vorla::ui::PageView* m_PageView = nullptr;
    vorla::Node* m_LeftBtn = nullptr;
    vorla::Node* m_RightBtn = nullptr;
};
