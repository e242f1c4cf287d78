/*
 * Reads WebP data with libwebp. `decode` goes through `measure` first, so the size limit applies
 * before any pixel memory is taken, and the decoder then writes straight into the image's own
 * buffer.
 */
#include "engine/render/Image.h"

#include <webp/decode.h>

namespace vorla {
namespace {

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

std::optional<Image> Image::measure(std::string_view bytes) {
    Image image;
    if (!WebPGetInfo(bytesOf(bytes), bytes.size(), &image.width, &image.height)) return std::nullopt;
    if (image.width > kMaxSide || image.height > kMaxSide) return std::nullopt;
    return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    std::optional<Image> image = measure(bytes);
    WebPDecoderConfig config;
    if (!image || !WebPInitDecoderConfig(&config)) return std::nullopt;

    const int stride = image->width * 4;
    image->pixels.resize(static_cast<std::size_t>(stride) * image->height);
    config.output.colorspace = MODE_rgbA;
    // libwebp neither allocates nor frees the output, so the vector must already have its full
    // size and stay unmoved until decoding ends.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {image->pixels.data(), stride, image->pixels.size()};
    if (WebPDecode(bytesOf(bytes), bytes.size(), &config) != VP8_STATUS_OK) return std::nullopt;
    return image;
}

}  // namespace vorla
