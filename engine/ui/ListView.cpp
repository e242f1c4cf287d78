/*
 * Stacks items by raising the earlier ones and placing the new one at the bottom.
 */
#include "engine/ui/ListView.h"

namespace vorla::ui {

void ListView::addItem(Widget* item) {
    Node* column = getInnerContainer();
    const Rect box = item->getBoundingBox();
    for (Node* above : column->getChildren()) above->setPositionY(above->getPositionY() + box.size.height);
    // Brings the box's bottom left to the origin, whatever the item's anchor.
    item->setPosition(item->getPosition() - box.origin);
    column->addChild(item);
    const Size size = column->getContentSize();
    setInnerContainerSize({std::max(size.width, box.size.width), size.height + box.size.height});
}

}  // namespace vorla::ui
