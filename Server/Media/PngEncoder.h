#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// Writes 8-bit RGB pictures as PNG (deflated with zlib), and recognises PNG files.
class PngEncoder {
public:
    // `rgb` holds width * height * 3 bytes, row after row.
    static std::string encode(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgb);
    // A PNG signature followed by a well-formed header chunk of a non-empty picture.
    static bool isPNG(std::string_view bytes);
};

} // namespace server
