/*
 * Draws a button as a stack of pictures and runs two scale effects that take turns: an idle
 * bounce, advanced frame by frame in update, and a press animation, which holds the bounce off
 * through m_Animating. Both work from m_RestScale, which setScale records and the hit test uses.
 * Touches come from KepControl's listener, change the look through runTouchAnimate if auto scale
 * is on, and then reach the callback through the event methods of the base.
 */
#include "shell/widgets/KepButton.h"

#include "engine/scene/Actions.h"
#include "shell/widgets/KepPicture.h"

using namespace vorla;

namespace {

constexpr int kTouchActionTag = 101;
constexpr float kPressedScale = 0.8f;

}  // namespace

KepButton* KepButton::create(const std::string& normal, const std::string& pressed, const std::string& hover,
                             bool fromFrameCache) {
    auto* button = vorla::create<KepButton>();
    if (!button) return nullptr;
    // Must be set before the three setters, because addKepPicture chooses between frame and file
    // by it.
    button->m_FromFrameCache = fromFrameCache;
    button->SetNormalButton(normal);
    button->SetPressedButton(pressed);
    button->SetHoverButton(hover);
    return button;
}

bool KepButton::init() {
    scheduleUpdate();
    // A press colours the button itself; the pictures turn grey only because the colour cascades
    // to them.
    setCascadeColorEnabled(true);
    return KepControl::init();
}

void KepButton::update(float dt) {
    // During a press animation this would overwrite the scale that the action sets.
    if (!m_Bounce.enabled || m_Animating) return;
    const Vec2 scale = m_Bounce.advance(dt);
    Node::setScale(scale.x, scale.y);
}

// This picture alone sets the content size, and with it the touch area; the overlays leave it as
// it is.
void KepButton::SetNormalButton(const std::string& name) {
    Sprite* image = addKepPicture(*this, name, m_FromFrameCache, anchor::kMiddle);
    setContentSize(image->getContentSize());
    image->setNormalizedPosition(anchor::kMiddle);
    m_Images.emplace_back(image);
}

void KepButton::addOverlay(const std::string& name) {
    if (!name.empty()) m_Images.emplace_back(addKepPicture(*this, name, m_FromFrameCache, anchor::kMiddle));
}

void KepButton::setScale(float scale) {
    m_RestScale = scale;
    m_Bounce.base = {scale, scale};
    Node::setScale(scale);
}

void KepButton::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* image : m_Images) image->setOpacity(opacity);
}

// The bounce stays off until the button has grown, since update would overwrite the growing scale.
// Node::setScale(0) goes round the override, which would record 0 as the scale at rest. The final
// scale is read when this is called, so a setScale during the delay does not alter it.
void KepButton::appearDelayAnimate(float delay) {
    setVisible(false);
    setBounceEnable(false);
    runAction(act::sequence(act::delay(delay), act::show(), act::call([this] { Node::setScale(0); }),
                            act::scaleTo(0.8f, Vec2{m_RestScale, m_RestScale}, ease::elasticOut(0.5f)),
                            act::call([this] { setBounceEnable(true); })));
}

void KepButton::runTouchAnimate(bool release) {
    m_Pressed = !release;
    setColor(release ? color::kWhite : color::kGrey);
    const float target = release ? m_RestScale : m_RestScale * kPressedScale;
    // The bounce gets the same target, so it resumes around the pressed size: with a rest scale of
    // 1 that is 0.8 while held and 1 after release.
    m_Bounce.base = {target, target};
    m_Animating = true;

    const auto resumeBounce = [this] {
        m_Animating = false;
        m_Bounce.phase = kStartPhase;
    };
    // The old animation's delayed resumeBounce must go too. After a press at 0 s and a release at
    // 0.1 s it would end the hold at 0.3 s instead of 0.4 s.
    stopActionByTag(kTouchActionTag);
    runAction(act::together(act::scaleTo(0.5f, m_Bounce.base, ease::elasticOut(0.2f)),
                            act::sequence(act::delay(0.3f), act::call(resumeBounce))),
              kTouchActionTag);
}

bool KepButton::buttonContainTouchPoint(Vec2 world) const {
    if (!getParent()) return false;
    // The position is in the parent's space and marks the middle of the button. A 100 by 50
    // picture at (300, 200) with a rest scale of 2 covers x 200 to 400 and y 150 to 250.
    const Size size = getContentSize() * m_RestScale;
    return Rect(getPosition() - size.center(), size).contains(getParent()->convertToNodeSpace(world));
}

bool KepButton::OnTouchBegan(const Touch& touch) {
    if (!isVisibleInHierarchy() || !buttonContainTouchPoint(touch.location)) return false;
    if (m_AutoScale) runTouchAnimate(false);
    BeginEvent();
    return true;
}

void KepButton::OnTouchMove(const Touch& touch) {
    // Acts only when the finger crosses the border. m_Pressed then serves as the release flag:
    // pressed and now outside releases the look, released and now inside presses it again.
    if (isVisible() && m_AutoScale && buttonContainTouchPoint(touch.location) != m_Pressed)
        runTouchAnimate(m_Pressed);
    MoveEvent();
}

void KepButton::OnTouchEnd(const Touch& touch) {
    // If the finger has slid off before, OnTouchMove has already released the look and no second
    // animation runs.
    if (m_AutoScale && m_Pressed) runTouchAnimate(true);
    if (buttonContainTouchPoint(touch.location)) ReleaseUpEvent();
}

void KepButton::OnTouchCancel(const Touch&) {
    // A touch taken away, by the system for one, must not leave the button grey and shrunk.
    if (m_AutoScale && m_Pressed) runTouchAnimate(true);
    CancelUpEvent();
}
