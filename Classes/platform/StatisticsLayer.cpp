#include "platform/StatisticsLayer.h"

#include "platform/StatisticsIntegration.h"
#include "platform/UpdateCtrl.h"

namespace Common {

void StatisticsLayer::onEnter() {
    Layer::onEnter();
    StatisticsIntegration::SceneEnter(getName(), UpdateCtrl::getInstance()->getLastVersionCode());
}

void StatisticsLayer::onExit() {
    Layer::onExit();
    StatisticsIntegration::SceneExit(getName(), UpdateCtrl::getInstance()->getLastVersionCode());
}

}  // namespace Common
