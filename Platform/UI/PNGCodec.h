#pragma once

#include "Platform/UI/ImageCodec.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// PNG through libpng's simplified interface: any colour type and depth reads as 8-bit RGBA
// (16-bit samples scaled, not taken as linear light).
class PNGCodec {
public:
    static std::optional<ImageCodec::Bitmap> decode(std::string_view bytes);
    static std::optional<std::string> encode(const ImageCodec::Bitmap& bitmap);
};

} // namespace platform
