#pragma once

#include "engine/ui/Widget.h"
#include "ui/ResultPanel.h"

/// The panel that ends a lost level: replay, or back to the map.
class LayerFailed : public ResultPanel {
public:
    static LayerFailed* create(int stars, int score, int combo) {
        return vorla::create<LayerFailed>(stars, score, combo);
    }

    void backMapCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void handleBackPress() override;

private:
    void initUI() override;
    void addContent() override;
};
