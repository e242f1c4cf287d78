#pragma once

#include "engine/ui/ImageView.h"

namespace vorla::ui {

/// A picture of which only a percentage shows, from the left.
class LoadingBar : public ImageView {
public:
    static LoadingBar* create() { return vorla::create<LoadingBar>(); }
    static LoadingBar* create(const std::string& frameName, float percent);

    std::string getDescription() const override { return "LoadingBar"; }

    /// Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return m_Percent; }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color4B tint) override;

private:
    float m_Percent = 100;
};

}  // namespace vorla::ui
