#include "shell/factory/UIFactory.h"

#include "common/Logger.h"
#include "shell/factory/UICallbackManger.h"
#include "shell/factory/WidgetCreator.h"
#include "shell/factory/WidgetSetter.h"

using namespace vorla;

namespace Common {

UIFactory* UIFactory::getInstance() {
    static auto* instance = new UIFactory;
    return instance;
}

UIFactory::s_Order UIFactory::produceUI(WidgetType type, const Properties& properties,
                                        const Packager& packager) {
    s_Order order = _order(type, properties, packager);
    if (!_pick(order)) Logger::log_error("pick order error!");
    _package(order);
    _ship(order);
    return order;
}

UIFactory::s_Order UIFactory::produceUI(const s_LayoutInfo& info) {
    Properties properties{info.property1, info.property2, info.property3};
    properties.resize(info.propertyCount >= 1 && info.propertyCount <= 3 ? info.propertyCount : 0);
    return produceUI(info.type, properties, [info](ui::Widget* widget) { _layoutSetter(widget, info); });
}

UIFactory::s_Order UIFactory::_order(WidgetType type, const Properties& properties,
                                     const Packager& packager) {
    s_Order order;
    order.type = type;
    order.widget = WidgetCreator::createWidget(type);
    if (order.widget) order.description = order.widget->getDescription();
    order.properties = properties;
    order.packager = packager;
    return order;
}

bool UIFactory::_pick(const s_Order& order) {
    return WidgetSetter::setWidgetProperty(order.type, order.widget, order.properties);
}

void UIFactory::_package(const s_Order& order) {
    if (order.widget && order.packager) order.packager(order.widget);
}

void UIFactory::_layoutSetter(ui::Widget* widget, const s_LayoutInfo& info) {
    widget->setName(info.name);
    switch (info.positionMode) {
        case PositionMode::Absolute: widget->setPosition(info.x, info.y); break;
        case PositionMode::Relative: widget->setNormalizedPosition({info.x, info.y}); break;
        case PositionMode::Centred: widget->setNormalizedPosition(anchor::kMiddle); break;
        case PositionMode::Unchanged: break;
    }
    widget->setScale(info.scale);
    if (info.touchEventName.empty()) return;
    widget->addTouchEventListener([name = info.touchEventName](Ref* sender, ui::TouchEventType type) {
        UICallbackManger::getInstance()->getLogicReceiver()->onBtnUniCallback(sender, type, name);
    });
}

}  // namespace Common
