#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace vorla::ui {

/// A widget that shows a text in a font chosen by name, and takes the text's size.
class Text : public Widget {
public:
    static Text* create() { return vorla::create<Text>(); }

    std::string getDescription() const override { return "Text"; }

    void setString(const std::string& text);
    const std::string& getString() const { return m_Text; }
    /// The name is understood as by `Label::createWithSystemFont`.
    void setFont(const std::string& name, float size);

protected:
    /// Draws the text anew.
    virtual void refresh();
    /// Gives the size of what is now shown, in the middle of the widget.
    Size show(const std::string& text, Color3B color);

private:
    Handle<Label> m_Label;
    std::string m_Text;
    std::string m_FontName;
    float m_FontSize = 20;
};

}  // namespace vorla::ui
