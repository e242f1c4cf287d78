#pragma once

#include "engine/ui/Widget.h"
#include "shell/factory/LayoutInfo.h"

namespace Common {

/// Makes widgets from data. Each request is an order that is placed, picked (given its properties),
/// packaged (handed to the caller's function) and shipped; a failed step does not stop the later ones.
/// Orders belong to the caller, and their widgets are autoreleased.
class UIFactory {
public:
    using Properties = std::vector<std::string>;
    using Packager = std::function<void(vorla::ui::Widget*)>;

    struct s_Order {
        static inline int orderIDNext = 0;

        int orderID = orderIDNext++;
        WidgetType type = WidgetType::None;
        vorla::ui::Widget* widget = nullptr;  ///< Null for an unknown kind.
        bool isComplete = false;
        std::string description = "nil";
        Properties properties;
        Packager packager;
    };

    static UIFactory* getInstance();

    s_Order produceUI(WidgetType type, const Properties& properties, const Packager& packager);
    s_Order produceUI(const s_LayoutInfo& info);

private:
    static s_Order _order(WidgetType type, const Properties& properties, const Packager& packager);
    static bool _pick(const s_Order& order);
    static void _package(const s_Order& order);
    static void _ship(s_Order& order) { order.isComplete = true; }
    static void _layoutSetter(vorla::ui::Widget* widget, const s_LayoutInfo& info);
};

}  // namespace Common
