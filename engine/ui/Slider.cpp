/*
 * Turns the finger's x into a whole percentage of the width, and draws the thumb over the bar at
 * that share.
 */
#include "engine/ui/Slider.h"

namespace vorla::ui {

void Slider::loadThumbTextures(const std::string& normal, const std::string& pressed,
                               const std::string& disabled, PictureSource source) {
    m_Normal = loadPicture(normal, source);
    m_Pressed = loadPicture(pressed, source);
    m_Disabled = loadPicture(disabled, source);
}

void Slider::onTouch(TouchEventType type, const Touch& touch) {
    const float width = getContentSize().width;
    if (width <= 0 || (type != TouchEventType::Began && type != TouchEventType::Moved)) return;
    // At a width of 200, x = 150 gives 75. A finger beyond either end gives a value that
    // `setPercent` clamps.
    setPercent(static_cast<int>(std::lround(convertToNodeSpace(touch.location).x / width * 100)));
}

void Slider::draw(Renderer& renderer, const Transform& transform, Color4B tint) {
    ImageView::draw(renderer, transform, tint);
    // `drawCentred` puts the thumb in the middle, which stands for 50, so the shift is counted
    // from there: 75 on a width of 200 moves it 50 to the right.
    const Transform shift{
        {1, 0}, {0, 1}, {getContentSize().width * static_cast<float>(m_Percent - 50) / 100, 0}};
    const SpriteFrame* thumb = isPressed() ? m_Pressed : m_Normal;
    drawCentred(isEnabled() ? thumb : m_Disabled.get(), renderer, transform * shift, tint);
}

}  // namespace vorla::ui
