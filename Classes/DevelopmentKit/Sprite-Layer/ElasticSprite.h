#pragma once

#include "DevelopmentKit/Sprite-Layer/Bounce.h"
#include "engine/scene/Sprite.h"

/// A sprite that wobbles softly just above the scale it was given. The creators give null for a missing
/// picture.
class ElasticSprite : public vorla::Sprite {
public:
    static ElasticSprite* create(const std::string& file);
    static ElasticSprite* createWithSpriteFrame(vorla::SpriteFrame* frame);
    static ElasticSprite* createWithSpriteFrameName(const std::string& name);

    /// Switching it off freezes the present scale; it starts again from the beginning.
    void setBounceEnable(bool enable);
    void setBounceFrequency(float frequency) { m_Bounce.frequency = frequency; }
    void setBounceAmplitude(float amplitude) { m_Bounce.amplitude = amplitude; }

    void setScaleX(float scale) override { setBase({scale, m_Bounce.base.y}, {scale, getScaleY()}); }
    void setScaleY(float scale) override { setBase({m_Bounce.base.x, scale}, {getScaleX(), scale}); }
    void setScale(float scale) override { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY) override { setBase({scaleX, scaleY}, {scaleX, scaleY}); }

    void onEnter() override;
    void update(float dt) override;

private:
    void setBase(vorla::Vec2 base, vorla::Vec2 shown);

    Bounce m_Bounce{.frequency = 2, .amplitude = 0.015f};
};
