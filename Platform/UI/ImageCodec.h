#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// PNG and JPEG reading and writing (libpng, libjpeg-turbo) and resampling of RGBA8 pixels.
// Untrusted data: any other format, and a picture that is malformed or larger than kMaxSide or
// kMaxPixels, is refused, never half-read.
class ImageCodec {
public:
    static constexpr int64_t kMaxPixels = 64 * 1024 * 1024;
    static constexpr int kMaxSide = 16384;

    struct Bitmap {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };

    static std::optional<Bitmap> decode(std::string_view bytes);
    static std::optional<std::string> encodePNG(const Bitmap& bitmap);
    // Quality 0...1.
    static std::optional<std::string> encodeJPEG(const Bitmap& bitmap, double quality);
    static std::optional<Bitmap> resample(const Bitmap& bitmap, int width, int height);

    static bool acceptableSize(int64_t width, int64_t height);
};

} // namespace platform
