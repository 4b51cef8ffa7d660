#pragma once

#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LineBreakMode.h"
#include "Platform/UI/Size.h"
#include "Platform/UI/TextLayout.h"

#include <cstdint>
#include <string_view>

namespace platform {

// Lays text out in lines, deterministically: glyph advances of the stand-in font files (no
// kerning), line breaks from ICU's line break rules, words longer than the width broken between
// characters, line height from the font metrics. Characters the font lacks measure one em when
// they are wide (CJK, emoji), else the font's missing-glyph advance. A truncated last line holds
// what fits of its paragraph followed by an ellipsis, whichever truncation mode is asked for (the
// modes differ only in which part of the text the device would leave out). Thread-safe.
class TextMeasurer {
public:
    // `size`: the width to wrap at and the height to fit; zero, negative or infinite components
    // mean no limit. `numberOfLines` 0 means no limit. At least one line is kept.
    static TextLayout layout(const AttributedString& text, const Font& font, Size size,
                             int64_t numberOfLines, LineBreakMode mode);
    static Size sizeOfString(std::string_view text, const Font& font, double width = 0,
                             int64_t numberOfLines = 0);
};

} // namespace platform
