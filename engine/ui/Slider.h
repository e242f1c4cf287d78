#pragma once

#include "engine/ui/ImageView.h"

namespace vorla::ui {

/// A bar with a thumb that follows the finger, from 0 at the left to 100 at the right.
class Slider : public ImageView {
public:
    static Slider* create() { return vorla::create<Slider>(); }

    Slider() { setTouchEnabled(true); }
    std::string getDescription() const override { return "Slider"; }

    void loadThumbTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                           PictureSource source);
    void setPercent(int percent) { m_Percent = std::clamp(percent, 0, 100); }
    int getPercent() const { return m_Percent; }

protected:
    void onTouch(TouchEventType type, const Touch& touch) override;
    void draw(Renderer& renderer, const Transform& transform, Color4B tint) override;

private:
    Handle<SpriteFrame> m_Normal, m_Pressed, m_Disabled;
    int m_Percent = 0;
};

}  // namespace vorla::ui
