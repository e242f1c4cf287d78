#pragma once

#include "engine/core/Color.h"
#include "engine/render/View.h"

/// A real OpenGL ES 2.0 surface that needs no window system. Throws if none can be had.
class OffscreenView : public vorla::View {
public:
    explicit OffscreenView(vorla::Size size);

    bool canDraw() const override { return true; }

    /// The colour drawn at a point of the design space.
    vorla::Color3B colorAt(vorla::Vec2 point) const;
    /// Writes what has been drawn as a PNG file. Throws if that fails.
    void save(const std::string& path) const;
};
