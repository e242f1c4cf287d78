#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"

namespace vorla {

class View;

enum class Blend { Normal, Additive };

struct Vertex {
    Vec2 position;  ///< In the design space.
    Vec2 uv;
    Color4B color;  ///< See `vertexColor`.
};

/// Four corners in order around the edge. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

/// A tint, premultiplied. Light that is added has no alpha, so both kinds of blending share a draw call.
constexpr Color4B vertexColor(Color4B tint, Blend blend) {
    return {modulate(tint.r, tint.a), modulate(tint.g, tint.a), modulate(tint.b, tint.a),
            blend == Blend::Additive ? std::uint8_t{0} : tint.a};
}

/// Drawing that a node does with OpenGL itself. It finds normal blending on and no buffer bound, and
/// may leave any program, texture and attribute arrays behind.
struct CustomCommand {
    std::function<void()> draw;
};

/// Draws a frame with OpenGL ES 2.0, in as few draw calls as the order of its quads allows.
///
/// Quads wait in batches, one texture each. A quad joins an earlier batch of its texture when nothing
/// drawn since overlaps it. Quads outside the screen are dropped.
class Renderer {
public:
    void beginFrame(const View& view);
    void endFrame();

    /// A null texture is plain white.
    void addQuad(const Texture* texture, const Quad& quad);
    /// A rectangle in one `vertexColor`.
    void addRect(const Transform& transform, const Rect& rect, Color4B color);
    void addCommand(const CustomCommand& command);

    /// Draws `content` only where `shape` draws, or only elsewhere when inverted. Clips may nest.
    void clip(const std::function<void()>& shape, bool inverted, const std::function<void()>& content);

    /// Custom commands count their own.
    void countDrawCall() { ++m_DrawCalls; }
    /// Of the frame drawn last.
    int getDrawCalls() const { return m_DrawCalls; }

private:
    struct Extent {
        Vec2 low;
        Vec2 high;

        static Extent of(const Quad& quad);
        bool overlaps(const Extent& other) const;
        void include(const Extent& other);
    };

    struct Batch {
        const Texture* texture = nullptr;
        bool opaque = false;
        Extent extent;
        std::vector<Quad> quads;
    };

    Batch& batchFor(const Texture* texture, const Extent& extent);
    static bool covers(const Batch& batch, const Extent& extent);
    void flush();
    void drawBatch(const Batch& batch);

    std::vector<Batch> m_Batches;  ///< Kept between frames for their memory.
    std::size_t m_BatchCount = 0;
    Handle<Texture> m_White;
    Extent m_Screen;
    int m_ClipDepth = 0;
    int m_DrawCalls = 0;
};

}  // namespace vorla
