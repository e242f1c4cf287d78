/*
 * Uploads a decoded picture to OpenGL ES and, while its pixels are at hand, scans their alpha for
 * the areas that show nothing or hide everything. The scans rely on rows without padding, from the
 * top, with four bytes a pixel and alpha last. Without pixels or a display the constructor stops
 * early and m_Name stays 0, which setSampling and the destructor take as having nothing on the
 * device.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/scene/Director.h"

namespace vorla {
namespace {

bool isFullyOpaque(const Image& image) {
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) {
        if (image.pixels[alpha] != 255) return false;
    }
    return true;
}

/// The pixels that show anything, and one more on each side for the filter to fade into.
Rect findInk(const Image& image) {
    // The bounds start inside out, so a picture without any ink still has left >= right at the end
    // and gives the empty rectangle.
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* alpha = &image.pixels[static_cast<std::size_t>(y) * image.width * 4 + 3];
        int begin = 0;
        int end = image.width;
        while (begin < end && alpha[begin * 4] == 0) ++begin;
        while (begin < end && alpha[(end - 1) * 4] == 0) --end;
        if (begin == end) continue;
        // With ink in columns 5 to 9, begin is 5 and end is 10, so the bounds become 4 and 11, the
        // right one exclusive. The clamps keep the extra pixel inside the picture.
        left = std::min(left, std::max(begin - 1, 0));
        right = std::max(right, std::min(end + 1, image.width));
        top = std::min(top, std::max(y - 1, 0));
        // Rows come in rising order, so the last one with ink decides. The bound is exclusive: y +
        // 2 takes in row y and the one below it.
        bottom = std::min(y + 2, image.height);
    }
    return left < right ? Rect(left, top, right - left, bottom - top) : Rect{};
}

/// The widest run of columns that is opaque in each row so far, narrowed row by row; most pictures
/// have none left after their first row.
Rect findOpaqueColumns(const Image& image) {
    constexpr std::uint8_t kOpaque = 255;
    int first = 0;
    int end = image.width;
    for (int y = 0; y < image.height && first < end; ++y) {
        const std::uint8_t* alpha = &image.pixels[static_cast<std::size_t>(y) * image.width * 4 + 3];
        int widestFirst = 0;
        int widestEnd = 0;
        for (int x = first; x < end;) {
            const int runFirst = x;
            while (x < end && alpha[x * 4] == kOpaque) ++x;
            // If columns 2 to 9 are left and this row is opaque in 0 to 3 and 5 to 9, the runs are
            // 2 to 3 and 5 to 9, and the second is kept. Of equally wide runs the leftmost wins.
            if (x - runFirst > widestEnd - widestFirst)
                std::tie(widestFirst, widestEnd) = std::pair{runFirst, x};
            // Steps over a pixel that is not opaque; without this the loop would stay on it
            // forever.
            if (x == runFirst) ++x;
        }
        first = widestFirst;
        end = widestEnd;
    }
    return first < end && image.height > 0 ? Rect(first, 0, end - first, image.height) : Rect{};
}

}  // namespace

Texture::Texture(const Image& image, float density)
    : m_PixelSize(image.width, image.height), m_InkRect({}, m_PixelSize), m_Density(density) {
    // The cautious values remain: not opaque, ink everywhere, no opaque columns.
    if (image.pixels.empty() || !Director::getInstance()->canDraw()) return;

    m_Opaque = isFullyOpaque(image);
    m_InkRect = findInk(image);
    m_OpaqueColumns = findOpaqueColumns(image);
    glGenTextures(1, &m_Name);
    // Needs m_Name, and leaves the texture bound for the upload below. GL's default minifying
    // filter expects mipmaps, which are not made here, so without this call the texture would be
    // incomplete and sample as black.
    setSampling(Filter::Linear, Wrap::Clamp);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

Texture::~Texture() {
    if (m_Name != 0 && Director::getInstance()->canDraw()) glDeleteTextures(1, &m_Name);
}

void Texture::setSampling(Filter filter, Wrap wrap) {
    // Otherwise the parameters would go to texture 0.
    if (m_Name == 0) return;
    const GLint filterMode = filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrapMode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filterMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filterMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
}

void Texture::bind() const {
    glBindTexture(GL_TEXTURE_2D, m_Name);
}

}  // namespace vorla
