#pragma once

#include "engine/scene/Layer.h"

namespace vorla {

/// The root of a scene graph. The director runs one at a time.
class Scene : public Layer {
public:
    static Scene* create() { return vorla::create<Scene>(); }

    /// A scene with one child; it stays empty if that is null.
    static Scene* createWith(Node* child) {
        Scene* scene = create();
        scene->addChild(child);
        return scene;
    }
};

}  // namespace vorla
