#pragma once

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "platform/AssetsUpdator.h"

namespace Common {

/// Brings the writable data up to date at launch, and knows the data version that analytics events
/// carry. It is never part of a scene.
class UpdateCtrl : public vorla::Node {
public:
    static UpdateCtrl* getInstance();

    bool init() override;

    /// The launch's step, before any database is opened. Gives the data version.
    int loadLocal();
    /// That of the writable manifest as it is held now, or 120 before it has been read.
    int getVersionCode() const;
    /// What `loadLocal` found; 0 before that.
    int getLastVersionCode() const { return m_LastVersionCode; }

    AssetsUpdator* getUpdater() const { return m_Updater; }
    /// Starts the updater, whose `loadRemote` has succeeded, and reports the outcome to the host.
    void beginUpdate();
    void downloadMsgHandler(const std::string& event);
    /// Stops listening to the updater.
    void deleteOB() { m_Listeners.clear(); }
    bool isUpdateFinished() const { return m_UpdateFinished; }

private:
    static inline UpdateCtrl* _instance = nullptr;

    vorla::Handle<AssetsUpdator> m_Updater;
    int m_LastVersionCode = 0;
    bool m_UpdateFinished = false;
    std::vector<std::shared_ptr<vorla::EventDispatcher::CustomListener>> m_Listeners;
};

}  // namespace Common
