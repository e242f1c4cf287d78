#pragma once

#include <string>

#include "engine/scene/Scene.h"

class UILoadingLayer;

namespace Common {

/// The layer of the scene between two screens. It releases the last screen's resources, loads the next
/// one's, and hands over once nothing is loading and the bar is full. No resource can hold it up.
class CommonTransferScene : public vorla::Layer {
public:
    /// An empty `resName` stands for `nextScene`.
    static vorla::Scene* createScene(const std::string& nextScene, const std::string& resName = "");

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void SetNextScene(const std::string& name) { m_NextScene = name; }
    void SetNextSceneResName(const std::string& name) { m_NextSceneResName = name; }
    /// How many numbered atlases of the name exist.
    static int GetResourceCount(const std::string& name);
    void StopLoading() { stopAllActions(); }
    /// The launch registers and loads the records before any switch, so a switch has none to load.
    void initDataPool() {}

private:
    void showNextScene();

    std::string m_NextScene;
    std::string m_NextSceneResName;
    UILoadingLayer* m_Loading = nullptr;
};

}  // namespace Common
