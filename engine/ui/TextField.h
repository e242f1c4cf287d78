#pragma once

#include "engine/ui/Text.h"

namespace vorla::ui {

/// A line to type into. A tap gives it the keyboard; Enter, Back or another field takes that away.
/// While it is empty it shows its placeholder in grey.
class TextField : public Text {
public:
    static TextField* create() { return vorla::create<TextField>(); }

    TextField() { setTouchEnabled(true); }
    std::string getDescription() const override { return "TextField"; }

    void setPlaceHolder(const std::string& text);

protected:
    virtual bool accepts(char32_t character) const { return character >= U' '; }
    virtual void onEditingBegan() {}
    virtual void onTyped() {}
    virtual void onEditingEnded() {}

    void onTouch(TouchEventType type, const Touch& touch) override;
    void refresh() override { setContentSize(showLine()); }
    Size showLine();

private:
    void type(std::string_view utf8);
    void press(KeyCode key);

    std::string m_PlaceHolder;
    bool m_Editing = false;
};

}  // namespace vorla::ui
