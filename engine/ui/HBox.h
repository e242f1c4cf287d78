#pragma once

#include "engine/ui/Layout.h"

namespace vorla::ui {

/// A layout that sets its children in a row from its top left, anew each frame.
class HBox : public Layout {
public:
    static HBox* create() { return vorla::create<HBox>(); }

    HBox() { scheduleUpdate(); }
    std::string getDescription() const override { return "HBox"; }

    void update(float dt) override;
};

}  // namespace vorla::ui
