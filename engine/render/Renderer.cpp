/*
 * Gathers quads into batches and draws them later. `addQuad` lets `batchFor` choose a batch, and
 * the quads reach OpenGL only in `flush`, which draws the batches in the order they were opened.
 * Custom commands, clips and the frame's end therefore flush before they go on, or waiting quads
 * would be drawn too late or under the wrong stencil state. A batch holds a bare texture pointer,
 * so a texture must live until the next flush.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include "engine/render/ShaderProgram.h"
#include "engine/render/View.h"

namespace vorla {
namespace {

/// What 16-bit indices can reach.
constexpr std::size_t kQuadsPerCall = 65536 / 4;

/// How many batches back a quad looks for its texture.
constexpr std::size_t kLookBack = 12;

// Built once for the largest call; smaller calls use its beginning. The second quad gets 4, 5, 6,
// 4, 6, 7, and the last index, 65535, just fits 16 bits.
const std::vector<GLushort>& quadIndices() {
    static const std::vector<GLushort> indices = [] {
        std::vector<GLushort> list;
        for (std::size_t first = 0; first < kQuadsPerCall * 4; first += 4) {
            for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
                list.push_back(static_cast<GLushort>(first + corner));
        }
        return list;
    }();
    return indices;
}

/// Each open clip owns one stencil bit; a pixel is drawn when all of them are set.
void testAgainstClips(int depth) {
    // At depth 2 the bits are 3, so a pixel must lie in both clips. The zero mask keeps the
    // content from altering the stencil.
    const GLuint bits = (1u << depth) - 1;
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(bits), bits);
    if (depth == 0) glDisable(GL_STENCIL_TEST);
}

}  // namespace

Renderer::Extent Renderer::Extent::of(const Quad& quad) {
    // Starts at a real corner, because a zero extent would always pull in the origin.
    Extent extent{quad[0].position, quad[0].position};
    for (const Vertex& corner : quad) extent.include({corner.position, corner.position});
    return extent;
}

bool Renderer::Extent::overlaps(const Extent& other) const {
    // Strict comparisons: quads that only share an edge do not overlap, so neighbouring tiles do
    // not hold each other back.
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
}

void Renderer::Extent::include(const Extent& other) {
    low = {std::min(low.x, other.low.x), std::min(low.y, other.low.y)};
    high = {std::max(high.x, other.high.x), std::max(high.y, other.high.y)};
}

void Renderer::beginFrame(const View& view) {
    if (!m_White) m_White = make<Texture>(Image{1, 1, {255, 255, 255, 255}}, 1.0f);
    const Size design = view.getDesignResolutionSize();
    m_Screen = {{}, {design.width, design.height}};
    m_DrawCalls = 0;

    const Vec2 low = view.designToSurface(m_Screen.low);
    const Vec2 high = view.designToSurface(m_Screen.high);
    const auto pixel = [](float coordinate) { return static_cast<GLint>(std::lround(coordinate)); };
    // The size comes from the rounded edges, so the far edge lands on its own rounded pixel. The
    // clear below ignores the viewport and blackens the borders too.
    glViewport(pixel(low.x), pixel(low.y), pixel(high.x) - pixel(low.x), pixel(high.y) - pixel(low.y));
    glDisable(GL_DITHER);
    // Colours are premultiplied, so the source is added as it is. A source alpha of 0 keeps the
    // whole background, which is what makes additive quads work here.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() {
    flush();
}

void Renderer::addQuad(const Texture* texture, const Quad& quad) {
    const Extent extent = Extent::of(quad);
    if (!extent.overlaps(m_Screen)) return;

    Batch& batch = batchFor(texture ? texture : m_White.get(), extent);
    batch.extent.include(extent);
    // One translucent quad turns blending on for the whole batch. Only the first corner is read,
    // so the corners must share their alpha.
    batch.opaque = batch.opaque && quad[0].color.a == 255;
    batch.quads.push_back(quad);
}

void Renderer::addRect(const Transform& transform, const Rect& rect, Color4B color) {
    if (color == Color4B{0, 0, 0, 0}) return;
    const auto corner = [&](Vec2 fraction) { return Vertex{transform.apply(rect.at(fraction)), {}, color}; };
    addQuad(nullptr, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Renderer::addCommand(const CustomCommand& command) {
    flush();
    // The last batch may have left blending off.
    glEnable(GL_BLEND);
    command.draw();
}

void Renderer::clip(const std::function<void()>& shape, bool inverted, const std::function<void()>& content) {
    flush();
    // The clip at depth 1 owns bit 2. The mask confines the clear and the shape to that bit, so
    // the outer clips' bits survive.
    const GLint bit = 1 << m_ClipDepth;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(static_cast<GLuint>(bit));
    glClearStencil(inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Normally the bit starts cleared and the shape sets it; inverted, it starts set and the shape
    // clears it.
    glStencilFunc(GL_ALWAYS, inverted ? 0 : bit, static_cast<GLuint>(bit));
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    shape();
    // The shape's quads must go out while colour writes are off, or they would show on screen.
    flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    testAgainstClips(++m_ClipDepth);
    content();
    // The content must be drawn before the test returns to the outer clips.
    flush();
    testAgainstClips(--m_ClipDepth);
}

Renderer::Batch& Renderer::batchFor(const Texture* texture, const Extent& extent) {
    // Searches from the newest batch back. The texture is compared first, since joining a batch
    // keeps the quad above what that batch already holds. Passing a batch that covers the quad
    // would put the quad beneath it, so the search stops there.
    for (std::size_t back = 1; back <= std::min(m_BatchCount, kLookBack); ++back) {
        Batch& batch = m_Batches[m_BatchCount - back];
        if (batch.texture == texture && batch.quads.size() < kQuadsPerCall) return batch;
        if (covers(batch, extent)) break;
    }

    // Growing the list may move the batches, so a returned reference holds only until the next
    // call.
    if (m_BatchCount == m_Batches.size()) m_Batches.emplace_back();
    Batch& batch = m_Batches[m_BatchCount++];
    batch.texture = texture;
    batch.opaque = texture->isOpaque();
    batch.extent = extent;
    batch.quads.clear();
    return batch;
}

bool Renderer::covers(const Batch& batch, const Extent& extent) {
    // A few scattered quads are worth a closer look; a crowd is taken as its whole extent.
    constexpr std::size_t kFewQuads = 32;
    if (!batch.extent.overlaps(extent)) return false;
    // Taking the whole extent can report a cover that is not there, which costs a draw call but
    // never the order.
    return batch.quads.size() > kFewQuads || std::ranges::any_of(batch.quads, [&](const Quad& quad) {
               return Extent::of(quad).overlaps(extent);
           });
}

void Renderer::flush() {
    if (m_BatchCount == 0) return;
    ShaderProgram::texturedColored()->use();
    ShaderProgram::enableAttributes(true, true, true);
    for (std::size_t index = 0; index < m_BatchCount; ++index) drawBatch(m_Batches[index]);
    m_BatchCount = 0;
}

void Renderer::drawBatch(const Batch& batch) {
    if (batch.opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    batch.texture->bind();

    // These are addresses in client memory, valid only while no buffer is bound. The batch is
    // never empty, because `addQuad` adds a quad as soon as it has one.
    const Vertex& first = batch.quads.front().front();
    glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads.size() * 6), GL_UNSIGNED_SHORT,
                   quadIndices().data());
    countDrawCall();
}

}  // namespace vorla
