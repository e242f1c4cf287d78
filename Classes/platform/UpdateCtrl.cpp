#include "platform/UpdateCtrl.h"

#include "common/CommonHelper.h"
#include "platform/StatisticsIntegration.h"

namespace Common {

UpdateCtrl* UpdateCtrl::getInstance() {
    if (!_instance) {
        // Stored before `init`, because the updater's constructor asks for the controller.
        _instance = new UpdateCtrl;
        _instance->init();
    }
    return _instance;
}

bool UpdateCtrl::init() {
    m_Updater = AssetsUpdator::create();
    return true;
}

int UpdateCtrl::loadLocal() {
    if (m_Updater) m_Updater->loadLocal();
    m_LastVersionCode = getVersionCode();
    return m_LastVersionCode;
}

int UpdateCtrl::getVersionCode() const {
    constexpr int kFallbackVersion = 120;
    const Manifest* manifest = m_Updater ? m_Updater->getLocalManifest() : nullptr;
    return manifest ? CommonHelper::String2Int(manifest->getVersion()) : kFallbackVersion;
}

void UpdateCtrl::beginUpdate() {
    deleteOB();
    for (const char* event : {"UPDATE_FAILED", "ASSET_UPDATED", "UPDATE_FINISHED", "UPDATE_PROGRESSION",
                              "ERROR_UPDATING", "ERROR_DECOMPRESS", "ALREADY_UP_TO_DATE"}) {
        m_Listeners.push_back(vorla::EventDispatcher::getInstance()->addCustomListener(
            event, [this, event](const std::any&) { downloadMsgHandler(event); }));
    }
    m_Updater->update();
}

void UpdateCtrl::downloadMsgHandler(const std::string& event) {
    if (event == "UPDATE_FINISHED") {
        m_UpdateFinished = true;
        StatisticsIntegration::appUpdate(1, getVersionCode());
    } else if (event == "UPDATE_FAILED") {
        StatisticsIntegration::appUpdate(0, 0);
    }
}

}  // namespace Common
