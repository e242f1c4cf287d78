#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace vorla {

/// A picture on the graphics device, or only its size when there is no display.
class Texture : public Ref {
public:
    enum class Filter { Nearest, Linear };
    enum class Wrap { Clamp, Repeat };

    /// `density` is the picture's pixels for each point.
    Texture(const Image& image, float density);
    ~Texture() override;

    Size getPixelSize() const { return m_PixelSize; }
    Size getContentSize() const { return m_PixelSize / m_Density; }
    float getDensity() const { return m_Density; }

    /// Whether it can be drawn without blending.
    bool isOpaque() const { return m_Opaque; }
    /// The pixels outside this rectangle, measured from the top left, are fully transparent.
    const Rect& getInkRect() const { return m_InkRect; }
    /// Columns of pixels, measured from the left, that are fully opaque from top to bottom, so that a
    /// picture tiled along them hides all that lies under them. Empty for most pictures.
    const Rect& getOpaqueColumns() const { return m_OpaqueColumns; }

    /// Linear and clamped at first. Repeating needs sides that are powers of two.
    void setSampling(Filter filter, Wrap wrap);

    /// For custom render commands. Texture coordinate (0, 0) is the picture's top left.
    void bind() const;

private:
    Size m_PixelSize;
    Rect m_InkRect;
    Rect m_OpaqueColumns;
    float m_Density;
    bool m_Opaque = false;
    unsigned m_Name = 0;
};

}  // namespace vorla
