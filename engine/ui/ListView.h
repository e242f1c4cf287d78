#pragma once

#include "engine/ui/ScrollView.h"

namespace vorla::ui {

/// A scrolling column of items, the first at the top.
class ListView : public ScrollView {
public:
    static ListView* create() { return vorla::create<ListView>(); }

    std::string getDescription() const override { return "ListView"; }

    void addItem(Widget* item);
};

}  // namespace vorla::ui
