/*
 * Moves each child so that its box's top left meets a pen that steps right by each width.
 */
#include "engine/ui/HBox.h"

namespace vorla::ui {

void HBox::update(float) {
    Vec2 pen{0, getContentSize().height};
    for (Node* child : getChildren()) {
        const Rect box = child->getBoundingBox();
        child->setPosition(child->getPosition() + pen - box.at({0, 1}));
        pen.x += box.size.width;
    }
}

}  // namespace vorla::ui
