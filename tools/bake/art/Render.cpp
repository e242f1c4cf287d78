/*
 * Turns a picture's SVG into straight RGBA pixels, and writes images as PNG or WebP. The SVG is
 * painted on a cairo surface of whole pixels, which is either converted pixel by pixel and bled,
 * or handed to cairo's own PNG writer as it is. The WebP path takes a finished image and gathers
 * the encoded bytes in memory, so the file is written only after encoding has succeeded.
 */
#include "tools/bake/art/Render.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <cmath>

#include "engine/core/CHandle.h"

namespace bake {
namespace {

using vorla::CHandle;
using Surface = CHandle<cairo_surface_t, cairo_surface_destroy>;

constexpr size_t kMostLosslessPixels = 400 * 400;
constexpr int kWebpEffort = 3;

// The error is freed as the exception leaves, by which time its message has been copied into a
// string.
[[noreturn]] void failWith(const Picture& picture, GError* error) {
    const CHandle<GError, g_error_free> owner(error);
    picture.fail(error ? error->message : "cannot be rendered");
}

/// A frame keeps its exact scale, since its atlas records fractional sizes. A file of its own is stretched
/// to whole pixels, so that it fills them.
RsvgRectangle viewportOf(const Picture& picture) {
    if (!picture.atlas.empty()) return {0, 0, picture.pixelWidth(), picture.pixelHeight()};
    return {0, 0, std::round(picture.pixelWidth()), std::round(picture.pixelHeight())};
}

// Rounds up, so that a fractional edge still gets a pixel. The tolerance absorbs floating-point
// noise: 100 * 1.1 comes out slightly above 110 and would otherwise take 111 pixels.
int wholePixels(double length) {
    constexpr double kRoundingError = 1e-6;
    return static_cast<int>(std::ceil(length - kRoundingError));
}

Surface draw(const Picture& picture) {
    GError* error = nullptr;
    const CHandle<GFile, g_object_unref> file(g_file_new_for_path(picture.svgFile.c_str()));
    const CHandle<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_gfile_sync(file.get(), RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    if (!svg) failWith(picture, error);

    const RsvgRectangle viewport = viewportOf(picture);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, wholePixels(viewport.width),
                                               wholePixels(viewport.height)));
    const CHandle<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    // From here on the canvas counts in points, which is why the document is rendered into a
    // rectangle of points. The axes have separate factors because rounding can stretch them
    // differently.
    cairo_scale(canvas.get(), viewport.width / picture.width, viewport.height / picture.height);
    const RsvgRectangle inPoints{0, 0, picture.width, picture.height};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &inPoints, &error)) failWith(picture, error);
    // Cairo requires a flush before the surface's memory is read directly, as render does.
    cairo_surface_flush(surface.get());
    return surface;
}

// Divides the alpha back out, rounding to nearest: a channel of 64 at alpha 128 becomes (16320 +
// 64) / 128 = 128. A clear pixel has no colour to recover and would divide by zero.
Pixel straightened(std::uint32_t premultipliedArgb) {
    const std::uint32_t alpha = premultipliedArgb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        const std::uint32_t value = (premultipliedArgb >> shift) & 255;
        return static_cast<std::uint8_t>(std::min((value * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// libwebp calls this for each chunk of output; a return of 0 would abort the encoding.
int appendBytes(const std::uint8_t* bytes, size_t size, const WebPPicture* picture) {
    static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(bytes), size);
    return 1;
}

}  // namespace

Image render(const Picture& picture) {
    const Surface surface = draw(picture);
    Image image{cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get())};
    // Rows of four-byte pixels have no padding.
    const auto* drawn = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    for (Pixel& pixel : image.pixels) pixel = straightened(*drawn++);
    image.bleedColours();
    return image;
}

void renderToPng(const Picture& picture, const fs::path& file) {
    fs::create_directories(file.parent_path());
    if (cairo_surface_write_to_png(draw(picture).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void writeWebp(const Image& image, float quality, const fs::path& file) {
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
        throw std::runtime_error("libwebp does not fit");
    // Frees what the import allocates on each way out, the exceptions included.
    const CHandle<WebPPicture, WebPPictureFree> owner(&picture);

    config.lossless = image.pixels.size() <= kMostLosslessPixels;
    // In lossless mode libwebp reads quality as effort, so the caller's value is applied to lossy
    // images only.
    if (!config.lossless) config.quality = quality;
    config.method = kWebpEffort;
    config.exact = 1;          // Keeps the bled colours.
    config.use_sharp_yuv = 1;  // Keeps edges between strong colours clean.

    std::string encoded;
    // This flag and the size must be set before the import, which allocates and fills the buffer
    // they describe.
    picture.use_argb = 1;
    picture.width = image.width;
    picture.height = image.height;
    picture.writer = appendBytes;
    picture.custom_ptr = &encoded;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.pixels.data());
    if (!WebPPictureImportRGBA(&picture, bytes, image.width * int{sizeof(Pixel)}) ||
        !WebPEncode(&config, &picture)) {
        throw std::runtime_error("cannot encode " + file.string());
    }
    writeFile(file, encoded);
}

}  // namespace bake
