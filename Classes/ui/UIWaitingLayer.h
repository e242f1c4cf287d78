#pragma once

#include "engine/scene/Layer.h"

/// The busy overlay: it dims the screen, swallows every touch and shows a spinner in the middle.
class UIWaitingLayer : public vorla::Layer {
public:
    bool init() override;

private:
    void initUI();
};
