/*
 * Shows the help pictures in a page view, three to a page, with arrows to turn the pages.
 * initDialog builds the pages first, then the close button and the arrows, and at last applies the
 * layout group that places them. Both arrows lead to turnPage, which keeps the index in range and
 * hides the arrow that would lead past an end.
 */
#include "ui/UIDialogHelp.h"

#include <functional>
#include <utility>

#include "engine/core/Console.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "shell/layout/CUIEdit.h"
#include "shell/widgets/ReportButtonClick.h"
#include "ui/ScreenParts.h"

using namespace vorla;
using ui::TouchEventType;

namespace {

// Shown in this order, from the top of each page down. The page count follows from the length of
// the list, so a new picture needs no other change here.
constexpr const char* kHelpPictures[] = {"Help_tips_1.png", "Help_tips_2.png", "Help_tips_3.png",
                                         "Help_tips_4.png", "Help_tips_5.png", "Help_tips_6.png",
                                         "Help_tips_7.png"};
constexpr int kPictureCount = std::size(kHelpPictures);
constexpr int kPicturesPerPage = 3;
constexpr char kCellPicture[] = "Help_tips_bg.png";

ui::Layout* makePage(int firstPicture, Size size) {
    ui::Layout* page = ui::Layout::create();
    page->setContentSize(size);
    // The second condition cuts the last page short: seven pictures fill two pages, and the third
    // holds one picture in its top slot.
    for (int slot = 0; slot < kPicturesPerPage && firstPicture + slot < kPictureCount; ++slot) {
        Node* cell = ui::ImageView::create(kCellPicture);
        // Heights count from the bottom, so the slot is subtracted from 1. The three centres lie
        // at about 0.83, 0.5 and 0.17 of the page's height.
        cell->setPosition(size.at({0.5f, 1 - (slot + 0.5f) / kPicturesPerPage}));
        screen::addAt(cell, ui::ImageView::create(kHelpPictures[firstPicture + slot]));
        page->addChild(cell);
    }
    return page;
}

}  // namespace

bool UIDialogHelp::init() {
    setName("UIDialogHelp");
    initDialog();
    return true;
}

bool UIDialogHelp::initDialog() {
    if (!hasRecords()) return false;
    addPages();
    markCloseButton();
    m_LeftBtn = addArrow("arrow_left.png", "m_leftBtn", "m_LeftBtn",
                         std::bind_front(&UIDialogHelp::onLeftClicked, this));
    // The view opens on its first page, so there is nothing to the left. The right arrow stays
    // visible because the seven pictures make more than one page.
    m_LeftBtn->setVisible(false);
    m_RightBtn = addArrow("arrow_right.png", "m_rightBtn", "m_RightBtn",
                          std::bind_front(&UIDialogHelp::onRightClicked, this));
    CUIEdit::updateEditableUI("UIDialogHelp", this);
    return true;
}

void UIDialogHelp::addPages() {
    const Size cell = screen::frameSize(kCellPicture);
    // Exactly three cells high: cells of 400 by 150 give a page of 400 by 450.
    const Size size{cell.width, cell.height * kPicturesPerPage};
    m_PageView = ui::PageView::create();
    m_PageView->setContentSize(size);
    // Starts pages at pictures 0, 3 and 6.
    for (int first = 0; first < kPictureCount; first += kPicturesPerPage)
        m_PageView->addPage(makePage(first, size));
    m_PageView->setAnchorPoint(anchor::kMiddle);
    m_PageView->setTouchEnabled(true);
    screen::addLaidOut(m_Panel, m_PageView, "pageview");
}

Node* UIDialogHelp::addArrow(const char* picture, const char* name, const char* layoutName,
                             ui::TouchCallback handler) {
    Node* arrow = screen::makeButton(picture, std::move(handler));
    arrow->setName(name);
    arrow->setContentSize(arrow->getContentSize() * 1.2f);
    screen::addLaidOut(m_Panel, arrow, layoutName);
    return arrow;
}

void UIDialogHelp::onLeftClicked(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) turnPage(-1);
}

void UIDialogHelp::onRightClicked(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) turnPage(1);
}

void UIDialogHelp::turnPage(int step) {
    // Sounds before the checks, so a press clicks even when no page is turned.
    playClickSound();
    if (!m_PageView) return;
    const int page = m_PageView->getCurPageIndex() + step;
    const int lastPage = m_PageView->getPageCount() - 1;
    // Indices run from 0 to 2 for three pages, so a step of 1 from page 2 gives 3 and is dropped.
    if (page < 0 || page > lastPage) return;
    m_PageView->scrollToPage(page);
    // Set from the target index rather than read back from the view, so they don't depend on how
    // far the scroll has come. Page 1 of 0 to 2 shows both arrows.
    m_LeftBtn->setVisible(page > 0);
    m_RightBtn->setVisible(page < lastPage);
}
