#pragma once

#include <functional>
#include <string>

#include "engine/scene/Scene.h"

namespace Common {

/// Turns a scene's name into a new scene, through the builder that the launch has set.
class SceneFactory {
public:
    using Builder = std::function<vorla::Scene*(const std::string& name)>;

    static SceneFactory* GetInstance() {
        static auto* instance = new SceneFactory;
        return instance;
    }

    void SetCustomFactory(Builder builder) { m_Builder = std::move(builder); }
    /// Null without a builder, or for a name that it does not know.
    vorla::Scene* NewScene(const std::string& name) const { return m_Builder ? m_Builder(name) : nullptr; }

private:
    Builder m_Builder;
};

}  // namespace Common
