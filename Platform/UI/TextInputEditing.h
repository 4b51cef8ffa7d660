#pragma once

#include "Platform/UI/AttributedString.h"
#include "Platform/UI/TextRange.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The edits typing makes, on UTF-8 text with UTF-16 ranges, as the platform counts them.
class TextInputEditing {
public:
    // Empty when the range runs past the end or splits a character in two.
    static std::optional<std::string> replacing(std::string_view text, TextRange range,
                                                std::string_view replacement);
    // The same on attributed text: runs keep their attributes, and the new characters take those
    // of the character before them (the one after, at the start).
    static std::optional<AttributedString> replacing(const AttributedString& text, TextRange range,
                                                     std::string_view replacement);
    // The user-perceived character (grapheme cluster) that ends at `caret`; empty at the start.
    static TextRange characterRangeBefore(std::string_view text, size_t caret);
    // The text as a secure field shows it: one bullet per character.
    static std::string bullets(std::string_view text);
    // The text up to a UTF-16 position (clamped to the text).
    static std::string prefix(std::string_view text, size_t position);
};

} // namespace platform
