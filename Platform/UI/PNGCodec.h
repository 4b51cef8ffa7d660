#pragma once

#include "Platform/UI/ImageCodec.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// PNG through libpng: any colour type and depth reads as 8-bit RGBA (16-bit samples scaled, not
// taken as linear light). A picture past the decoded bounds is read row by row and shrunk by a
// whole factor as it comes, each pixel the average of its block, so its whole bitmap is never
// made; such a picture interlaced is refused, as its rows come in passes.
class PNGCodec {
public:
    // The header's width and height, when the header chunk is there and well formed.
    static std::optional<ImageCodec::Size> dimensions(std::string_view bytes);
    // `size` is the header's.
    static std::optional<ImageCodec::Bitmap> decode(std::string_view bytes, ImageCodec::Size size);
    static std::optional<std::string> encode(const ImageCodec::Bitmap& bitmap);
};

} // namespace platform
