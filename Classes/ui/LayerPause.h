#pragma once

#include <vector>

#include "engine/ui/Widget.h"
#include "ui/LevelPanel.h"

class KepLabel;

/// The panel over a paused level, with its numbers so far: replay, continue, or back to the map.
class LayerPause : public LevelPanel {
public:
    static LayerPause* create() { return vorla::create<LayerPause>(); }
    bool init() override;

    /// Does nothing on a boss level or under a native ad, where there are no labels.
    void showComboScore(int combo, int score, int bestScore, int totalScore);

    void replayCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void continueCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void backMapCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);
    void handleBackPress() override;

private:
    void initUI();
    void addContent() override;

    std::vector<KepLabel*> m_Labels;  ///< In the order of `showComboScore`.
};
