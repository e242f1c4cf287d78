#pragma once

#include "engine/scene/LayerColor.h"

/// A colour layer that lets the touches inside its rectangle pass on, and swallows those outside it.
class SwallowTouchLayer : public vorla::LayerColor {
public:
    /// The first two are transparent.
    static SwallowTouchLayer* create() { return create(vorla::Color4B{255, 255, 255, 0}); }
    static SwallowTouchLayer* create(vorla::Size size);
    static SwallowTouchLayer* create(vorla::Color4B color) { return vorla::create<SwallowTouchLayer>(color); }

    using LayerColor::init;
    bool init(vorla::Color4B color);

    bool OnTouchBegan(const vorla::Touch& touch);
    void OnTouchMove(const vorla::Touch&) {}
    void OnTouchEnd(const vorla::Touch&) {}

private:
    vorla::TouchListener* m_Listener = nullptr;
};
