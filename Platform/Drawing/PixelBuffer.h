#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A picture in memory as the renderer draws it: premultiplied ARGB in native 32-bit words
// (Cairo's ARGB32 layout), row after row, starting transparent.
class PixelBuffer {
public:
    PixelBuffer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Bytes from one row to the next.
    int stride() const { return width_ * 4; }
    uint32_t* data() { return words_.data(); }
    const uint32_t* data() const { return words_.data(); }

    // The pixel as straight (not premultiplied) red, green, blue and alpha; transparent outside.
    std::array<uint8_t, 4> rgbaAt(int x, int y) const;
    // The PNG file of the picture; empty when it cannot be encoded.
    std::optional<std::string> pngData() const;

    friend bool operator==(const PixelBuffer&, const PixelBuffer&) = default;

private:
    int width_;
    int height_;
    std::vector<uint32_t> words_;
};

} // namespace platform
