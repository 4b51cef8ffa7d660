/*
 * Picks the PNG or JPEG codec by a picture's leading bytes and enforces the size limits around it.
 * decode reads the header's size first and refuses what is too large before any pixel is decoded,
 * then checks the result against the tighter decoded bounds. The encoders and resample go the
 * other way and first check that a bitmap's buffer matches its stated size.
 */
#include "Platform/UI/ImageCodec.h"

#include "Platform/UI/JPEGCodec.h"
#include "Platform/UI/PNGCodec.h"

// Resampling works on pixels already decoded and bounded, never on bytes from outside.
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr std::string_view kPNGSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJPEGSignature = "\xFF\xD8\xFF";

// The buffer must hold exactly four bytes a pixel, because the encoders and the resampler are
// steered by width and height alone.
bool valid(const ImageCodec::Bitmap& bitmap) {
    return ImageCodec::acceptableSize(bitmap.width, bitmap.height) &&
           bitmap.rgba.size() == static_cast<size_t>(bitmap.width) * bitmap.height * 4;
}

} // namespace

bool ImageCodec::acceptableSize(int64_t width, int64_t height) {
    // The side checks come first and cap the product at 16384 * 16384, so it cannot overflow.
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

bool ImageCodec::fitsDecodedBounds(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxDecodedSide && height <= kMaxDecodedSide &&
           width * height <= kMaxDecodedPixels;
}

// Sides are divided rounding up. For 4000x3000, factor 2 gives 2000x1500, over the pixel limit,
// and factor 3 gives 1334x1000, which fits. An empty size returns 1, as it would never fit and the
// loop would not end.
int ImageCodec::shrinkFactor(Size size) {
    if (size.width <= 0 || size.height <= 0) return 1;
    int factor = 1;
    while (
        !fitsDecodedBounds((size.width + factor - 1) / factor, (size.height + factor - 1) / factor))
        ++factor;
    return factor;
}

std::optional<ImageCodec::Size> ImageCodec::dimensions(std::string_view bytes) {
    if (bytes.starts_with(kPNGSignature)) return PNGCodec::dimensions(bytes);
    if (bytes.starts_with(kJPEGSignature)) return JPEGCodec::dimensions(bytes);
    return std::nullopt;
}

std::optional<ImageCodec::Bitmap> ImageCodec::decode(std::string_view bytes) {
    const auto size = dimensions(bytes);
    if (!size || !acceptableSize(size->width, size->height) ||
        size->width * size->height > kMaxSourcePixels)
        return std::nullopt;
    // dimensions answers only for the two signatures, so what is not PNG here is JPEG.
    auto bitmap = bytes.starts_with(kPNGSignature) ? PNGCodec::decode(bytes, *size)
                                                   : JPEGCodec::decode(bytes, *size);
    if (bitmap && !fitsDecodedBounds(bitmap->width, bitmap->height)) return std::nullopt;
    return bitmap;
}

std::optional<std::string> ImageCodec::encodePNG(const Bitmap& bitmap) {
    if (!valid(bitmap)) return std::nullopt;
    return PNGCodec::encode(bitmap);
}

std::optional<std::string> ImageCodec::encodeJPEG(const Bitmap& bitmap, double quality) {
    if (!valid(bitmap)) return std::nullopt;
    // Quality 0.85 becomes 85, and 0 becomes 1.
    return JPEGCodec::encode(bitmap,
                             std::clamp(static_cast<int>(std::lround(quality * 100)), 1, 100));
}

std::optional<ImageCodec::Bitmap> ImageCodec::resample(const Bitmap& bitmap, int width,
                                                       int height) {
    if (!valid(bitmap) || !acceptableSize(width, height)) return std::nullopt;
    Bitmap out{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    if (!stbir_resize_uint8(bitmap.rgba.data(), bitmap.width, bitmap.height, bitmap.width * 4,
                            out.rgba.data(), width, height, width * 4, 4))
        return std::nullopt;
    return out;
}

} // namespace platform
