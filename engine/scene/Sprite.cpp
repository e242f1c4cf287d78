/*
 * Shows a sprite frame, or a part of one, as a node. The factories and initialisers all end in
 * setSpriteFrame, which keeps the frame, the shown part and the content size in step; draw only
 * reads them.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/SpriteFrameCache.h"

namespace vorla {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::createWithFile(const std::string& file) {
    return createWithSpriteFrame(loadPicture(file, PictureSource::File));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(loadPicture(name, PictureSource::Frame));
}

Sprite::Sprite() {
    setAnchorPoint(anchor::kMiddle);
}

bool Sprite::initWithFile(const std::string& file) {
    setSpriteFrame(loadPicture(file, PictureSource::File));
    return getTexture() != nullptr;
}

// A null texture leaves the present picture alone, whereas a null frame passed to
// initWithSpriteFrame clears it.
bool Sprite::initWithTexture(Texture* texture) {
    return texture && initWithSpriteFrame(make<SpriteFrame>(texture));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    setSpriteFrame(frame);
    return frame != nullptr;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    m_Frame = frame;
    // The shown part belonged to the old picture, so setShownRect must come after this call. A
    // null frame keeps the old content size.
    m_ShownRect.reset();
    if (frame) setContentSize(frame->getSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(loadPicture(name, PictureSource::Frame));
}

void Sprite::setShownRect(const Rect& part) {
    m_ShownRect = part;
    setContentSize(part.size);
}

void Sprite::draw(Renderer& renderer, const Transform& transform, Color4B tint) {
    if (!m_Frame) return;
    const Color4B color = vertexColor(tint, m_Blend);
    if (m_ShownRect) {
        // The part is drawn from the node's origin, wherever it lies in the picture, which matches
        // the content size set with it.
        m_Frame->drawPart(renderer, transform, *m_ShownRect, {{}, m_ShownRect->size}, color);
    } else {
        m_Frame->draw(renderer, transform, color);
    }
}

}  // namespace vorla
