/*
 * Draws a sprite's frame as a grid of nine parts, each a third of the frame wide and high. The
 * corners keep their size while there is room, the edges stretch along one axis and the centre
 * along both.
 */
#include "engine/scene/NineSliceSprite.h"

namespace vorla {
namespace {

/// Where the three slices of one axis begin and end. Caps shrink when there is no room for them.
std::array<float, 4> sliceEdges(float cap, float length) {
    // A cap of 20 on a length of 100 gives 0, 20, 80, 100. On a length of 30 it shrinks to 15,
    // which leaves the middle slice empty.
    cap = std::min(cap, length / 2);
    return {0, cap, length - cap, length};
}

}  // namespace

NineSliceSprite* NineSliceSprite::create() {
    return make<NineSliceSprite>();
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& name) {
    NineSliceSprite* sprite = create();
    sprite->setSpriteFrame(name);
    return sprite;
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& transform, Color4B tint) {
    const SpriteFrame* frame = getSpriteFrame();
    if (!frame) return;

    const Size slice = frame->getSize() / 3;
    const auto xs = sliceEdges(slice.width, getContentSize().width);
    const auto ys = sliceEdges(slice.height, getContentSize().height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{slice.at(Vec2(column, row)), slice};
            const Rect target{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            frame->drawPart(renderer, transform, part, target, vertexColor(tint, getBlend()));
        }
    }
}

}  // namespace vorla
