#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// Writes 8-bit RGB pictures as PNG (deflated with zlib), and recognises and checks PNG files.
class PngEncoder {
public:
    // `rgb` holds width * height * 3 bytes, row after row.
    static std::string encode(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgb);
    struct Size {
        uint32_t width = 0;
        uint32_t height = 0;
    };

    // A PNG signature followed by a well-formed header chunk of a non-empty picture.
    static bool isPNG(std::string_view bytes);
    // The size the header of such a picture gives, read without decoding it.
    static std::optional<Size> pictureSize(std::string_view bytes);
    // Whether the whole picture decodes: every row there, nothing cut short or malformed. Call it
    // once the size is known to be bounded, as it decodes the pixels.
    static bool decodes(std::string_view bytes);
};

} // namespace server
