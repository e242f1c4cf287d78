/*
 * Puts the panel on the middle of an edge, then moves it back along one axis.
 */
#include "shell/widgets/WidgetActionMoveIn.h"

#include "engine/scene/Actions.h"

using namespace vorla;

void WidgetActionMoveIn::RunWidgetAction() {
    constexpr float kSeconds = 5;
    auto* panel = dynamic_cast<ui::ImageView*>(getParent());
    if (!panel || !panel->getParent() || m_Edge == Edge::None) return;

    const Vec2 start = panel->getParent()->getContentSize().at(edgeMiddle());
    // Must be measured before the panel is moved. In a 960 by 640 parent, a panel at (480, 320)
    // coming from the left starts at (0, 320) and travels 480.
    const Vec2 way = panel->getPosition() - start;
    panel->setPosition(start);
    panel->runAction(
        act::moveBy(kSeconds, outwards().x != 0 ? Vec2{std::trunc(way.x), 0} : Vec2{0, std::trunc(way.y)}));
}
