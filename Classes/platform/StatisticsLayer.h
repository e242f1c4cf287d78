#pragma once

#include "engine/scene/Layer.h"

namespace Common {

/// A layer that reports its time on screen to the host's analytics, as a page named after the node.
class StatisticsLayer : public vorla::Layer {
public:
    void onEnter() override;
    void onExit() override;
};

}  // namespace Common
