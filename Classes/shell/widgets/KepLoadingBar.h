#pragma once

#include "engine/scene/Sprite.h"

/// A bar picture, cut to a fraction of its width, over a background. An empty name leaves either out.
class KepLoadingBar : public vorla::Node {
public:
    static KepLoadingBar* create(const std::string& background, const std::string& bar, bool fromFrameCache);

    bool InitWithParams(const std::string& background, const std::string& bar, bool fromFrameCache);
    /// From 0 to 1.
    void SetProcess(float fraction);

private:
    vorla::Handle<vorla::Sprite> m_Bar;
    float m_FullWidth = 0;
};
