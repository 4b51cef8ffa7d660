#pragma once

#include "Platform/UI/ImageCodec.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// JPEG through libjpeg-turbo: greyscale, YCbCr and RGB pictures read as RGBA with opaque alpha;
// writing drops the alpha.
class JPEGCodec {
public:
    static std::optional<ImageCodec::Bitmap> decode(std::string_view bytes);
    // Quality 1...100.
    static std::optional<std::string> encode(const ImageCodec::Bitmap& bitmap, int quality);
};

} // namespace platform
