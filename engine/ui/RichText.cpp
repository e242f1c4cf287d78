/*
 * Lays nodes out from left to right, with the content width as the place where the next one goes.
 */
#include "engine/ui/RichText.h"

#include "engine/scene/Label.h"

namespace vorla::ui {

void RichText::appendText(const std::string& text, const std::string& fontName, float fontSize,
                          Color3B color) {
    Label* label = Label::createWithSystemFont(text, fontName, fontSize);
    label->setColor(color);
    appendNode(label);
}

void RichText::appendNode(Node* node) {
    const Size line = getContentSize();
    const Rect box = node->getBoundingBox();
    // Taking off the box's origin cancels the node's own anchor and position, so that its box
    // starts exactly at the line's end.
    node->setPosition(node->getPosition() + Vec2{line.width, 0} - box.origin);
    addChild(node);
    setContentSize({line.width + box.size.width, std::max(line.height, box.size.height)});
}

}  // namespace vorla::ui
