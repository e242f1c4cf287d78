#include "DevelopmentKit/Sprite-Layer/ElasticSprite.h"

#include "engine/core/Console.h"
#include "engine/render/SpriteFrameCache.h"

using namespace vorla;

ElasticSprite* ElasticSprite::create(const std::string& file) {
    auto* sprite = make<ElasticSprite>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

ElasticSprite* ElasticSprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = make<ElasticSprite>();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

ElasticSprite* ElasticSprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name);
    if (!frame) console::log("Invalid spriteFrameName: %s", name.c_str());
    return createWithSpriteFrame(frame);
}

void ElasticSprite::setBounceEnable(bool enable) {
    if (std::exchange(m_Bounce.enabled, enable) == enable) return;
    if (enable) {
        scheduleUpdate();
    } else {
        m_Bounce.phase = 0;
        unscheduleUpdate();
    }
}

void ElasticSprite::onEnter() {
    Sprite::onEnter();
    if (m_Bounce.enabled) scheduleUpdate();
}

void ElasticSprite::update(float dt) {
    if (!m_Bounce.enabled) return;
    const Vec2 scale = m_Bounce.advance(dt);
    Sprite::setScale(scale.x, scale.y);
}

void ElasticSprite::setBase(Vec2 base, Vec2 shown) {
    m_Bounce.base = base;
    Sprite::setScale(shown.x, shown.y);
}
