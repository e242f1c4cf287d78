#pragma once

#include "DevelopmentKit/Sprite-Layer/Bounce.h"
#include "shell/widgets/KepControl.h"

/// A picture button that breathes while idle, and greys and shrinks while pressed. Its pictures all
/// show, one above the other. A release outside it is not reported.
class KepButton : public KepControl {
public:
    static KepButton* create(const std::string& normal, const std::string& pressed, const std::string& hover,
                             bool fromFrameCache);

    bool init() override;
    void update(float dt) override;

    void SetNormalButton(const std::string& name);
    /// These two ignore an empty name.
    void SetPressedButton(const std::string& name) { addOverlay(name); }
    void SetHoverButton(const std::string& name) { addOverlay(name); }

    void SetAutoScale(bool on) { m_AutoScale = on; }
    void setBounceEnable(bool on) { m_Bounce.enabled = on; }
    void setBounceFrequency(float frequency) { m_Bounce.frequency = frequency; }
    void setBounceAmplitude(float amplitude) { m_Bounce.amplitude = amplitude; }

    using Node::setScale;
    /// The scale at rest.
    void setScale(float scale) override;
    void setOpacity(std::uint8_t opacity) override;

    void appearDelayAnimate(float delay);
    void runTouchAnimate(bool release);
    /// Goes by the scale at rest, so that the area does not shrink from under the finger.
    bool buttonContainTouchPoint(vorla::Vec2 world) const;

protected:
    bool OnTouchBegan(const vorla::Touch& touch) override;
    void OnTouchMove(const vorla::Touch& touch) override;
    void OnTouchEnd(const vorla::Touch& touch) override;
    void OnTouchCancel(const vorla::Touch& touch) override;

private:
    static constexpr float kStartPhase = 11;

    void addOverlay(const std::string& name);

    std::vector<vorla::Handle<vorla::Node>> m_Images;
    Bounce m_Bounce{.frequency = 5.1f, .amplitude = 0.02f, .phase = kStartPhase};
    float m_RestScale = 1;
    bool m_FromFrameCache = false;
    bool m_AutoScale = true;
    bool m_Animating = false;
    bool m_Pressed = false;
};
