#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "engine/ui/Widget.h"
#include "shell/factory/LayoutInfo.h"

namespace Common {

/// Makes widgets from data. Each request is an order that is placed, picked (given its properties),
/// packaged (handed to the caller's function) and shipped; a failed step does not stop the later ones.
/// Orders belong to the caller, and their widgets are autoreleased; the factory keeps none of them.
class UIFactory {
public:
    using Properties = std::vector<std::string>;
    using Packager = std::function<void(vorla::ui::Widget*)>;

    /// One request. A new order takes the next id; a copy keeps the id of its original.
    struct s_Order {
        static inline int orderIDNext = 0;

        s_Order() = default;
        s_Order(const s_Order&) = default;
        s_Order& operator=(const s_Order&) = default;
        /// The source lets go of its widget.
        s_Order(s_Order&& other) noexcept : s_Order(static_cast<const s_Order&>(other)) {
            other.widget = nullptr;
        }
        s_Order& operator=(s_Order&& other) noexcept {
            *this = static_cast<const s_Order&>(other);
            other.widget = nullptr;
            return *this;
        }

        int orderID = orderIDNext++;
        WidgetType type = WidgetType::None;
        vorla::ui::Widget* widget = nullptr;  ///< Null for a kind that makes no widget.
        bool isComplete = false;
        std::string description = "nil";
        Properties properties;
        Packager packager;
    };

    static UIFactory* getInstance();

    s_Order produceUI(WidgetType type, const Properties& properties, const Packager& packager);
    /// Applies the record's name, place, scale and touch callback too.
    s_Order produceUI(const s_LayoutInfo& info);

private:
    UIFactory() { _init(); }

    s_Order _manufactureProduct(WidgetType type, const Properties& properties, const Packager& packager);
    s_Order _order(WidgetType type, const Properties& properties, const Packager& packager);
    vorla::ui::Widget* _getWidgetWithType(WidgetType type);
    bool _pick(const s_Order& order);
    bool _setWidgetProperty(WidgetType type, vorla::ui::Widget* widget, Properties properties);
    bool _package(const s_Order& order);
    bool _ship(s_Order& order) { return _completeOrder(order); }
    bool _completeOrder(s_Order& order);
    static void _layoutSetter(vorla::ui::Widget* widget, const s_LayoutInfo& info);
    s_Order _getNextOrder() { return {}; }
    /// Whether the factory holds an order of that id, complete or not.
    bool _isOrderComplete(int orderID) const;
    void _clear();
    bool _init();

    static inline std::once_flag instance_created;
    static inline std::shared_ptr<UIFactory> m_instance;

    /// Nothing places orders here yet: every order goes straight through.
    std::deque<s_Order> m_OrderQueue;
    std::vector<s_Order> m_Orders;
};

}  // namespace Common
