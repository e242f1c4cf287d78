/*
 * Shows one of three pictures by state and can swell while pressed. A change of the pressed state
 * starts the per-frame update, which moves the zoom and ends itself once the picture is back at
 * its normal size. The zoom is used only in drawing and leaves the content size alone.
 */
#include "engine/ui/Button.h"

namespace vorla::ui {
namespace {

constexpr float kPressedZoom = 1.1f;
// The full swell of 0.1 takes 0.05 seconds.
constexpr float kZoomPerSecond = 2;
constexpr Color4F kPressedShade{0.85f, 0.85f, 0.85f, 1};

}  // namespace

Button* Button::create(const std::string& picture, PictureSource source) {
    Button* button = create();
    button->loadTextures(picture, picture, picture, source);
    return button;
}

Button::Button() {
    setTouchEnabled(true);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          PictureSource source) {
    m_Normal = loadPicture(normal, source);
    // Equal names share one frame, and draw compares the frames to decide whether to darken.
    m_Pressed = pressed == normal ? m_Normal.get() : loadPicture(pressed, source);
    m_Disabled = disabled == normal ? m_Normal.get() : loadPicture(disabled, source);
    setContentSize(m_Normal->getSize());
}

SpriteFrame* Button::getPicture() const {
    return !isEnabled() ? m_Disabled : isPressed() ? m_Pressed : m_Normal;
}

void Button::onPressedChanged() {
    if (m_Zooms) scheduleUpdate();
}

void Button::update(float dt) {
    m_Zoom = std::clamp(m_Zoom + (isPressed() ? dt : -dt) * kZoomPerSecond, 1.0f, kPressedZoom);
    // The exact comparison works because the clamp gives back the bound itself.
    if (m_Zoom == 1) unscheduleUpdate();
}

void Button::draw(Renderer& renderer, const Transform& transform, Color4B tint) {
    const bool shaded = isPressed() && m_Pressed == m_Normal;
    drawCentred(getPicture(), renderer, transform, shaded ? tinted(kPressedShade, tint) : tint, m_Zoom);
}

}  // namespace vorla::ui
