/*
 * Runs the loading screen between two scenes. On entry it releases the old resources and requests
 * the new ones; then each frame feeds the bar from the counters in `ResourceCache`. When nothing
 * is pending and the bar has finished, it builds the next scene by name and replaces itself. Both
 * names must therefore be set before the layer is entered, as `createScene` does.
 */
#include "shell/CommonTransferScene.h"

#include <algorithm>

#include "common/Logger.h"
#include "engine/core/Console.h"
#include "engine/scene/Director.h"
#include "platform/ADCall.h"
#include "shell/SceneFactory.h"
#include "shell/UILoadingLayer.h"
#include "shell/resources/AutoResourceLoader.h"
#include "shell/resources/ResourceCache.h"

using namespace vorla;

namespace Common {

namespace {

/// Full exactly when nothing is loading, whatever the counters say.
float percentLoaded(const ResourceCache& cache) {
    // Keeps the bar short of full while anything is pending: 180 of 200 shows 90, but 200 of 200
    // shows 99. The lower bound of 1 on the total avoids a division by zero.
    constexpr double kNearlyFull = 99;
    if (!cache.hasPendingLoads()) return UILoadingLayer::kFull;
    return static_cast<float>(
        std::min(cache.GetLoadedCount() * 100.0 / std::max(cache.GetLoadTotalCount(), 1ul), kNearlyFull));
}

}  // namespace

Scene* CommonTransferScene::createScene(const std::string& nextScene, const std::string& resName) {
    auto* layer = vorla::create<CommonTransferScene>();
    layer->SetNextScene(nextScene);
    layer->SetNextSceneResName(resName.empty() ? nextScene : resName);
    return Scene::createWith(layer);
}

bool CommonTransferScene::init() {
    swallowTouches();
    m_Loading = UILoadingLayer::create();
    m_Loading->setName("UILoading");
    addChild(m_Loading);
    return true;
}

int CommonTransferScene::GetResourceCount(const std::string& name) {
    return AutoResourceLoader::GetResourceCount(name);
}

void CommonTransferScene::onEnter() {
    Layer::onEnter();
    ResourceCache* cache = ResourceCache::GetInstance();
    AutoResourceLoader* loader = AutoResourceLoader::GetInstance();
    // The order matters. The counters are cleared before the new total is set, and the total is
    // set before loading starts, so progress is measured against this screen alone. The old
    // resources go before the new ones are requested.
    cache->ClearResCount();
    loader->UnloadResource();
    loader->UnLoadCommonResource(m_NextSceneResName);
    cache->SetLoadTotalCount(GetResourceCount(m_NextSceneResName));
    loader->LoadCommonResource(m_NextSceneResName);
    loader->LoadResource(m_NextSceneResName);
    scheduleUpdate();
}

void CommonTransferScene::update(float) {
    const ResourceCache& cache = *ResourceCache::GetInstance();
    console::log("Load = %ld : %ld", static_cast<long>(cache.GetLoadedCount()),
                 static_cast<long>(cache.GetLoadTotalCount()));
    // The bar is updated before the test below, so it learns that it is full in the same frame in
    // which the last load ends.
    m_Loading->setCompleteProgress(percentLoaded(cache));
    if (cache.hasPendingLoads() || !m_Loading->getTimerToComplete()) return;

    // A wrong count is only logged. The switch depends on pending loads, so a missing resource
    // cannot block it.
    if (!cache.IsLoadingComplete()) {
        Logger::log_warn("%s: %lu resources loaded, %lu expected", m_NextSceneResName.c_str(),
                         cache.GetLoadedCount(), cache.GetLoadTotalCount());
    }
    showNextScene();
}

void CommonTransferScene::showNextScene() {
    // Stops the updates first, so that no later frame builds another scene.
    unscheduleUpdate();
    ADCall::hideNativeAd();
    if (Scene* scene = SceneFactory::GetInstance()->NewScene(m_NextScene))
        Director::getInstance()->replaceScene(scene);
}

}  // namespace Common
