#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/TextAlignment.h"

#include <optional>
#include <string>

namespace platform {

// The attributes of a run of text; an empty field is not set and falls back to the label's own
// (font, colour, alignment). Bold and italic are traits applied on top of whatever font is used.
struct TextAttributes {
    std::optional<Font> font;
    std::optional<Color> foregroundColor;
    std::optional<URL> link;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TextAlignment> alignment;

    // These attributes with every field that `other` sets replaced by its value.
    TextAttributes mergedWith(const TextAttributes& other) const {
        TextAttributes result = *this;
        if (other.font) result.font = other.font;
        if (other.foregroundColor) result.foregroundColor = other.foregroundColor;
        if (other.link) result.link = other.link;
        if (other.bold) result.bold = other.bold;
        if (other.italic) result.italic = other.italic;
        if (other.underline) result.underline = other.underline;
        if (other.alignment) result.alignment = other.alignment;
        return result;
    }

    // The font these attributes draw with, given the font to use when none is set.
    Font resolvedFont(const Font& fallback) const {
        Font result = font.value_or(fallback);
        if (bold.value_or(false) && result.weight < FontWeight::Bold)
            result.weight = FontWeight::Bold;
        if (italic) result.italic = *italic;
        return result;
    }

    friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

} // namespace platform
