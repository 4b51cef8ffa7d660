#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// PNG and JPEG reading and writing (libpng, libjpeg-turbo) and resampling of RGBA8 pixels.
// Untrusted data: any other format, and a picture that is malformed or whose header claims more
// than kMaxSourcePixels or kMaxSide a side, is refused, never half-read. A picture larger than
// any screen shows is decoded shrunk to within kMaxDecodedSide a side and kMaxDecodedPixels, so
// a few compressed kilobytes never become hundreds of megabytes of pixels.
class ImageCodec {
public:
    // Bitmaps at all: what may be encoded and resampled.
    static constexpr int64_t kMaxPixels = 64 * 1024 * 1024;
    static constexpr int kMaxSide = 16384;
    // Pictures decoded: more than a screen at any scale shows, and half the image cache.
    static constexpr int kMaxDecodedSide = 2048;
    static constexpr int64_t kMaxDecodedPixels = 2048 * 1024;
    // Larger pictures are refused by their header: shrinking them costs more than they are worth.
    static constexpr int64_t kMaxSourcePixels = 32 * 1024 * 1024;

    struct Bitmap {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };

    struct Size {
        int64_t width = 0;
        int64_t height = 0;
    };

    static std::optional<Bitmap> decode(std::string_view bytes);
    static std::optional<std::string> encodePNG(const Bitmap& bitmap);
    // Quality 0...1.
    static std::optional<std::string> encodeJPEG(const Bitmap& bitmap, double quality);
    static std::optional<Bitmap> resample(const Bitmap& bitmap, int width, int height);

    // The size a PNG or JPEG header gives, read without decoding; empty for anything else.
    static std::optional<Size> dimensions(std::string_view bytes);
    static bool acceptableSize(int64_t width, int64_t height);
    static bool fitsDecodedBounds(int64_t width, int64_t height);
    // The smallest whole factor that shrinks a picture of this size within the decoded bounds.
    static int shrinkFactor(Size size);
};

} // namespace platform
