/*
 * Converts between surface pixels and design points with one scale, the ratio of the two heights,
 * which therefore must not be zero.
 */
#include "engine/render/View.h"

namespace vorla {
namespace {

ContextAttributes wantedAttributes;

}  // namespace

void View::setContextAttributes(const ContextAttributes& attributes) {
    wantedAttributes = attributes;
}

const ContextAttributes& View::getContextAttributes() {
    return wantedAttributes;
}

View::View(std::string name, Size frameSize)
    : m_Name(std::move(name)), m_Frame({}, frameSize), m_DesignSize(frameSize) {}

void View::setDesignResolutionSize(Size size, ResolutionPolicy) {
    // Of `size` only the height counts. A frame of 1365 x 768 and a height of 640 give 1137.5,
    // rounded up to 1138, so that the view port, 1365.6 pixels wide, leaves no gap at the sides.
    const double width = static_cast<double>(m_Frame.size.width) * size.height / m_Frame.size.height;
    m_DesignSize = {static_cast<float>(std::ceil(width)), size.height};
}

Rect View::getViewPortRect() const {
    const float width = m_DesignSize.width * getScaleX();
    return {(m_Frame.size.width - width) / 2, 0, width, m_Frame.size.height};
}

Vec2 View::surfaceToDesign(Vec2 pixel) const {
    return (pixel - m_Frame.origin - getViewPortRect().origin) / getScaleY();
}

Vec2 View::designToSurface(Vec2 point) const {
    return point * getScaleY() + getViewPortRect().origin + m_Frame.origin;
}

}  // namespace vorla
