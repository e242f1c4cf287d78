#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/AssetsManager.h"

namespace Common {

/// A developer's tool: brings a folder up to date through the engine's asset manager, and tells the
/// team how it went in log lines and message boxes.
///
/// A failed update is retried from its failed files until it has failed five times in a row, counted
/// across all updaters. The game itself builds none.
class Updator {
public:
    using EventCallback = std::function<void(const vorla::AssetsManagerEvent& event)>;

    Updator(std::string manifestPath, std::string storagePath);

    /// False when the asset manager cannot be made.
    bool init();
    /// An empty function stands for `assetsManagerExCallback`.
    void setCallback(EventCallback callback);
    /// Runs after an update has finished.
    void setSucessCallback(std::function<void()> callback) { m_SuccessCallback = std::move(callback); }
    void update();

    void assetsManagerExCallback(const vorla::AssetsManagerEvent& event);

private:
    static constexpr int kMaxFailures = 4;  ///< Retries after the first failure.
    static inline int s_FailCount = 0;

    std::string m_ManifestPath;
    std::string m_StoragePath;
    EventCallback m_EventCallback;
    std::function<void()> m_SuccessCallback;
    vorla::Handle<vorla::AssetsManager> m_AssetsManager;
    std::shared_ptr<vorla::EventDispatcher::CustomListener> m_Listener;
    bool m_Inited = false;
};

}  // namespace Common
