#pragma once

#include "engine/ui/Widget.h"

namespace vorla::ui {

/// A picture to press. It takes the normal picture's size; a larger content size widens only the area
/// that can be touched. One whose pressed picture is its normal one darkens a little instead.
class Button : public Widget {
public:
    static Button* create() { return vorla::create<Button>(); }
    /// One picture for all three states.
    static Button* create(const std::string& picture, PictureSource source = PictureSource::Frame);

    Button();
    std::string getDescription() const override { return "Button"; }

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      PictureSource source);
    /// The picture of the present state; null before any is loaded.
    SpriteFrame* getPicture() const;

    /// Whether the picture swells while it is pressed. Off at first.
    void setPressedActionEnabled(bool enabled) { m_Zooms = enabled; }

    void update(float dt) override;

protected:
    void onPressedChanged() override;
    void draw(Renderer& renderer, const Transform& transform, Color4B tint) override;

private:
    Handle<SpriteFrame> m_Normal, m_Pressed, m_Disabled;
    bool m_Zooms = false;
    float m_Zoom = 1;
};

}  // namespace vorla::ui
