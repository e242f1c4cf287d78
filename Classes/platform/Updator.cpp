#include "platform/Updator.h"

#include "common/Logger.h"
#include "engine/core/Console.h"
#include "engine/host/Host.h"

using namespace vorla;

namespace Common {
namespace {

using Code = AssetsManagerEvent::EventCode;

void tellTheTeam(const char* title, const char* message) {
    Host::current().showMessageBox(title, message);
}

}  // namespace

Updator::Updator(std::string manifestPath, std::string storagePath)
    : m_ManifestPath(std::move(manifestPath)), m_StoragePath(std::move(storagePath)) {}

bool Updator::init() {
    m_AssetsManager = AssetsManager::create(m_ManifestPath, m_StoragePath);
    if (!m_AssetsManager) return false;
    setCallback(m_EventCallback);
    m_Inited = true;
    return true;
}

void Updator::setCallback(EventCallback callback) {
    m_EventCallback = callback ? std::move(callback)
                               : [this](const AssetsManagerEvent& event) { assetsManagerExCallback(event); };
    if (!m_AssetsManager) return;
    m_Listener = EventDispatcher::getInstance()->addCustomListener(
        m_AssetsManager->eventName(), [this](const std::any& payload) {
            m_EventCallback(*std::any_cast<const AssetsManagerEvent*>(payload));
        });
}

void Updator::update() {
    if (m_Inited) m_AssetsManager->update();
}

void Updator::assetsManagerExCallback(const AssetsManagerEvent& event) {
    const char* message = event.getMessage().c_str();
    switch (event.getEventCode()) {
        case Code::ERROR_NO_LOCAL_MANIFEST:
            Logger::log_error("No local manifest file found, skip assets update.");
            tellTheTeam("本地配置读取失败", "无法读取本地配置文件，请联系开发人员。");
            break;
        case Code::ERROR_DOWNLOAD_MANIFEST:
            Logger::log_error("Fail to download manifest file, update skipped.");
            tellTheTeam("连接服务器失败", "无法连接服务器，请先连接内网；多次失败请联系开发人员。");
            break;
        case Code::ERROR_PARSE_MANIFEST:
            Logger::log_error("Fail to download manifest file, update skipped.");
            tellTheTeam("解析文本失败", "无法解析服务器返回的文本，请联系开发人员。");
            break;
        case Code::NEW_VERSION_FOUND:
        case Code::ERROR_DECOMPRESS: Logger::log_info("%s", message); break;
        case Code::ALREADY_UP_TO_DATE: Logger::log_info("Already uptodate. %s", message); break;
        case Code::UPDATE_PROGRESSION: Logger::log_info("%.2f Percent", event.getPercent()); break;
        case Code::ASSET_UPDATED: break;
        case Code::ERROR_UPDATING:
            Logger::log_error("Asset %s : %s", event.getAssetId().c_str(), message);
            break;
        case Code::UPDATE_FINISHED:
            Logger::log_info("Update finished. %s", message);
            if (m_SuccessCallback) m_SuccessCallback();
            tellTheTeam(
                "数据更新成功",
                format("新数据已更新至%s版本", m_AssetsManager->getLocalManifest()->version.c_str()).c_str());
            break;
        case Code::UPDATE_FAILED:
            Logger::log_error("Update failed. %s", message);
            if (++s_FailCount > kMaxFailures) {
                Logger::log_error("Reach maximum fail count, exit update process");
                s_FailCount = 0;
            } else {
                m_AssetsManager->downloadFailedAssets();
            }
            break;
    }
}

}  // namespace Common
