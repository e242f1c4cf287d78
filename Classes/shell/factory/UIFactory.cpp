/*
 * Runs a widget request through a fixed line of steps: create, set properties, hand to the
 * packager, mark complete. Both `produceUI` forms end in `_manufactureProduct`; the one for a
 * record first turns its placing and touch data into a packager. The finished order goes back to
 * the caller and is not stored here.
 */
#include "shell/factory/UIFactory.h"

#include "common/Logger.h"
#include "shell/factory/UICallbackManger.h"
#include "shell/factory/WidgetCreator.h"
#include "shell/factory/WidgetSetter.h"

using namespace vorla;

namespace Common {

UIFactory* UIFactory::getInstance() {
    std::call_once(instance_created, [] { m_instance.reset(new UIFactory); });
    return m_instance.get();
}

UIFactory::s_Order UIFactory::produceUI(WidgetType type, const Properties& properties,
                                        const Packager& packager) {
    return _manufactureProduct(type, properties, packager);
}

UIFactory::s_Order UIFactory::produceUI(const s_LayoutInfo& info) {
    Properties properties{info.property1, info.property2, info.property3};
    // A count of 2 keeps `property1` and `property2`; a count of 0 or 5 empties the list.
    properties.resize(info.propertyCount >= 1 && info.propertyCount <= 3 ? info.propertyCount : 0);
    // The record is captured by value because the packager stays in the returned order, which may
    // outlive the caller's record.
    return _manufactureProduct(info.type, properties,
                               [info](ui::Widget* widget) { _layoutSetter(widget, info); });
}

UIFactory::s_Order UIFactory::_manufactureProduct(WidgetType type, const Properties& properties,
                                                  const Packager& packager) {
    s_Order order = _order(type, properties, packager);
    // A failure is only logged and the order still ends up complete, so a caller has to test
    // `widget` rather than `isComplete`.
    if (!_pick(order)) Logger::log_error("pick order error!");
    _package(order);
    _ship(order);
    return order;
}

UIFactory::s_Order UIFactory::_order(WidgetType type, const Properties& properties,
                                     const Packager& packager) {
    ui::Widget* widget = _getWidgetWithType(type);
    // The id is taken even when no widget could be made.
    s_Order order = _getNextOrder();
    order.type = type;
    order.widget = widget;
    if (widget) order.description = widget->getDescription();
    order.properties = properties;
    order.packager = packager;
    return order;
}

ui::Widget* UIFactory::_getWidgetWithType(WidgetType type) {
    return WidgetCreator::createWidget(type);
}

bool UIFactory::_pick(const s_Order& order) {
    return _setWidgetProperty(order.type, order.widget, order.properties);
}

bool UIFactory::_setWidgetProperty(WidgetType type, ui::Widget* widget, Properties properties) {
    return WidgetSetter::setWidgetProperty(type, widget, properties);
}

bool UIFactory::_package(const s_Order& order) {
    // This test lets `_layoutSetter` use its widget unchecked.
    if (order.widget && order.packager) order.packager(order.widget);
    return true;
}

bool UIFactory::_completeOrder(s_Order& order) {
    order.isComplete = true;
    return true;
}

void UIFactory::_layoutSetter(ui::Widget* widget, const s_LayoutInfo& info) {
    widget->setName(info.name);
    switch (info.positionMode) {
        case PositionMode::Absolute: widget->setPosition(info.x, info.y); break;
        case PositionMode::Relative: widget->setNormalizedPosition({info.x, info.y}); break;
        // The record's `x` and `y` are ignored here.
        case PositionMode::Centred: widget->setNormalizedPosition(anchor::kMiddle); break;
        case PositionMode::Unchanged: break;
    }
    widget->setScale(info.scale);
    if (info.touchEventName.empty()) return;
    // The listener holds a copy of the event name, not the callback. The callback is looked up at
    // each touch, so it can be bound after the widget is made, or replaced by unbinding and
    // binding again.
    widget->addTouchEventListener([name = info.touchEventName](Ref* sender, ui::TouchEventType type) {
        UICallbackManger::getInstance()->getLogicReceiver()->onBtnUniCallback(sender, type, name);
    });
}

bool UIFactory::_isOrderComplete(int orderID) const {
    return std::ranges::any_of(m_Orders,
                               [orderID](const s_Order& order) { return order.orderID == orderID; });
}

void UIFactory::_clear() {
    m_OrderQueue.clear();
    m_Orders.clear();
}

bool UIFactory::_init() {
    _clear();
    return true;
}

}  // namespace Common
