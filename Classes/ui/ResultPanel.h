#pragma once

#include "engine/ui/Widget.h"
#include "ui/LevelPanel.h"

/// What the win and fail panels have in common: the finished level's numbers, and the replay button.
class ResultPanel : public LevelPanel {
public:
    using LevelPanel::init;
    bool init(int stars, int score, int combo);

    void replayCallback(vorla::Ref* sender, vorla::ui::TouchEventType type);

protected:
    virtual void initUI() = 0;
    void addNumbers();

    int m_Stars = 0;

private:
    int m_Score = 0;
    int m_Combo = 0;
};
