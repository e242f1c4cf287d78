/*
 * Declares a two-state widget that holds five pictures, its state and one listener; touches change
 * the state, and drawing reads it.
 */
#pragma once

#include "engine/ui/Widget.h"

namespace vorla::ui {

/// A switch that flips on each tap. While selected, it shows a mark over its background.
class CheckBox : public Widget {
public:
    enum class EventType { Selected = 0, Unselected = 1 };
    using Callback = std::function<void(Ref* sender, EventType)>;

    // The two-picture create fills this by position, so changing the order of the members would
    // mix up the pictures there.
    struct Pictures {
        std::string background, backgroundPressed, mark, backgroundDisabled, markDisabled;
    };

    static CheckBox* create() { return vorla::create<CheckBox>(); }
    static CheckBox* create(const std::string& background, const std::string& mark,
                            PictureSource source = PictureSource::Frame);

    CheckBox();
    std::string getDescription() const override { return "CheckBox"; }

    void loadTextures(const Pictures& pictures, PictureSource source);

    /// Calls no listener.
    void setSelected(bool selected) { m_Selected = selected; }
    bool isSelected() const { return m_Selected; }
    // Replaces the listener set before; an empty callback removes it.
    void addEventListener(Callback callback) { m_Callback = std::move(callback); }

protected:
    void onTouch(TouchEventType type, const Touch& touch) override;
    void draw(Renderer& renderer, const Transform& transform, Color4B tint) override;

private:
    // Null until loadTextures is called.
    Handle<SpriteFrame> m_Background, m_BackgroundPressed, m_Mark, m_BackgroundDisabled, m_MarkDisabled;
    Callback m_Callback;
    // Changed by taps and by setSelected, of which only taps reach the listener.
    bool m_Selected = false;
};

}  // namespace vorla::ui
