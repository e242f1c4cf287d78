/*
 * Draws the left part of a picture, cut off rather than squeezed.
 */
#include "engine/ui/LoadingBar.h"

namespace vorla::ui {

LoadingBar* LoadingBar::create(const std::string& frameName, float percent) {
    LoadingBar* bar = create();
    bar->loadTexture(frameName, PictureSource::Frame);
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::setPercent(float percent) {
    // NaN fails the comparison and gives 0.
    m_Percent = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void LoadingBar::draw(Renderer& renderer, const Transform& transform, Color4B tint) {
    const SpriteFrame* picture = getPicture();
    if (!picture) return;
    const Rect part{0, 0, picture->getSize().width * m_Percent / 100, picture->getSize().height};
    // The same rectangle is source and target: at 25 percent, a picture 200 wide shows its left 50
    // in place.
    picture->drawPart(renderer, transform, part, part, vertexColor(tint, Blend::Normal));
}

}  // namespace vorla::ui
