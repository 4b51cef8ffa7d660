#pragma once

#include "Platform/UI/ImageCodec.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// JPEG through libjpeg-turbo: greyscale, YCbCr and RGB pictures read as RGBA with opaque alpha,
// one past the decoded bounds scaled down by the decoder itself (in eighths) as it reads; writing
// drops the alpha.
class JPEGCodec {
public:
    // The frame header's width and height, found by walking the markers before the first scan.
    static std::optional<ImageCodec::Size> dimensions(std::string_view bytes);
    // `size` is the frame header's.
    static std::optional<ImageCodec::Bitmap> decode(std::string_view bytes, ImageCodec::Size size);
    // Quality 1...100.
    static std::optional<std::string> encode(const ImageCodec::Bitmap& bitmap, int quality);
};

} // namespace platform
