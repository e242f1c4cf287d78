/*
 * Shows progress by cutting the visible rectangle of the bar sprite, so the picture is not
 * squeezed. InitWithParams builds the pictures and starts with a full bar; SetProcess then only
 * changes the cut.
 */
#include "shell/widgets/KepLoadingBar.h"

#include "shell/widgets/KepPicture.h"

using namespace vorla;

KepLoadingBar* KepLoadingBar::create(const std::string& background, const std::string& bar,
                                     bool fromFrameCache) {
    auto* node = vorla::create<KepLoadingBar>();
    return node && node->InitWithParams(background, bar, fromFrameCache) ? node : nullptr;
}

bool KepLoadingBar::InitWithParams(const std::string& background, const std::string& bar,
                                   bool fromFrameCache) {
    if (!background.empty())
        setContentSize(
            addKepPicture(*this, background, fromFrameCache, anchor::kBottomLeft)->getContentSize());
    if (!bar.empty()) {
        m_Bar = addKepPicture(*this, bar, fromFrameCache, anchor::kBottomLeft);
        // Measured before the first cut, since every fraction is taken of the whole width.
        m_FullWidth = m_Bar->getContentSize().width;
    }
    setAnchorPoint(anchor::kMiddle);
    SetProcess(1);
    return true;
}

void KepLoadingBar::SetProcess(float fraction) {
    // A bar 200 wide shows 50 at 0.25, and nothing at a negative fraction.
    if (m_Bar)
        m_Bar->setShownRect({0, 0, m_FullWidth * std::max(0.0f, fraction), m_Bar->getContentSize().height});
}
