#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace vorla {

struct ContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 8;
};

enum class ResolutionPolicy {
    /// One scale for both axes, from the heights; the design width follows the frame's shape.
    FixedHeight = 5,
};

/// The display: a frame of pixels, and the design space in points that is mapped onto it.
///
/// This base is also the null form. It has a size but draws nothing, and textures made under it
/// know only their size. A subclass keeps an OpenGL ES 2.0 context current on the main thread.
class View {
public:
    static void setContextAttributes(const ContextAttributes& attributes);
    static const ContextAttributes& getContextAttributes();

    explicit View(std::string name, Size frameSize = {1365, 768});
    virtual ~View() = default;

    virtual bool canDraw() const { return false; }
    const std::string& getName() const { return m_Name; }

    /// Places the frame in its surface, in pixels from the bottom left; the rest stays black.
    /// The design size is kept, so a resized frame should keep its shape.
    void setFrame(const Rect& frame) { m_Frame = frame; }
    const Rect& getFrame() const { return m_Frame; }
    Size getFrameSize() const { return m_Frame.size; }

    void setDesignResolutionSize(Size size, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return m_DesignSize; }
    Rect getVisibleRect() const { return {{}, m_DesignSize}; }

    /// Pixels for each point.
    float getScaleX() const { return getScaleY(); }
    float getScaleY() const { return m_Frame.size.height / m_DesignSize.height; }

    /// Where the design space lies in the frame, in pixels.
    Rect getViewPortRect() const;

    /// Between pixels of the surface, from its bottom left, and points.
    Vec2 surfaceToDesign(Vec2 pixel) const;
    Vec2 designToSurface(Vec2 point) const;

private:
    std::string m_Name;
    Rect m_Frame;
    Size m_DesignSize;
};

}  // namespace vorla
