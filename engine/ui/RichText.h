#pragma once

#include "engine/ui/Widget.h"

namespace vorla::ui {

/// A line of texts, each in its own font and colour, and of other nodes. It takes the line's size.
class RichText : public Widget {
public:
    static RichText* create() { return vorla::create<RichText>(); }

    std::string getDescription() const override { return "RichText"; }

    void appendText(const std::string& text, const std::string& fontName, float fontSize, Color3B color);
    void appendNode(Node* node);
};

}  // namespace vorla::ui
