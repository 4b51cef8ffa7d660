/*
 * Stores a picture as premultiplied words and gives it back as straight colours, pixel by pixel,
 * or as a PNG that Cairo encodes straight from those words.
 */
#include "Platform/Drawing/PixelBuffer.h"

#include <cairo.h>

#include <algorithm>

namespace platform {

namespace {

// Cairo hands over the file in consecutive pieces, so each is added to the end of the string
// behind `closure`.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Alpha must not be 0, which rgbaAt rules out first. Half the alpha is added to round: 64 at alpha
// 128 gives 16384 / 128 = 128.
uint8_t unpremultiplied(uint32_t component, uint32_t alpha) {
    return static_cast<uint8_t>(std::min<uint32_t>(255, (component * 255 + alpha / 2) / alpha));
}

} // namespace

// Negative sides become 0, and the words are counted from the clamped members, which are declared
// before them and so are set first.
PixelBuffer::PixelBuffer(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      words_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

std::array<uint8_t, 4> PixelBuffer::rgbaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint32_t word = words_[static_cast<size_t>(y) * width_ + x];
    const uint32_t alpha = word >> 24;
    if (alpha == 0) return {0, 0, 0, 0};
    return {unpremultiplied((word >> 16) & 0xff, alpha), unpremultiplied((word >> 8) & 0xff, alpha),
            unpremultiplied(word & 0xff, alpha), static_cast<uint8_t>(alpha)};
}

std::optional<std::string> PixelBuffer::pngData() const {
    if (words_.empty()) return std::nullopt;
    // Cairo only reads the pixels while it writes the file.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(words_.data()));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width_, height_, stride());
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &png);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return png;
}

} // namespace platform
