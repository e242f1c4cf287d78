#pragma once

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

private:
    static inline UpdateCtrl* _instance = nullptr;

    vorla::Handle<AssetsUpdator> m_Updater;
    int m_LastVersionCode = 0;
};

}  // namespace Common
