#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Standard Base64 (RFC 4648 alphabet, with padding).
class Base64 {
public:
    enum class LineBreaks {
        None,
        // Lines of 64 characters separated by CR LF, none after the last line.
        Every64CharactersWithCRLF,
    };

    static std::string encode(std::span<const uint8_t> bytes,
                              LineBreaks lineBreaks = LineBreaks::None);
    static std::string encode(std::string_view bytes, LineBreaks lineBreaks = LineBreaks::None);
    // CR and LF anywhere are skipped; any other character outside the alphabet, misplaced padding
    // or a length that is not a multiple of four gives nullopt.
    static std::optional<std::vector<uint8_t>> decode(std::string_view text);
};

} // namespace platform
