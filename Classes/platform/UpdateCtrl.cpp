#include "platform/UpdateCtrl.h"

#include "common/CommonHelper.h"
#include "platform/Manifest.h"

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

}  // namespace Common
