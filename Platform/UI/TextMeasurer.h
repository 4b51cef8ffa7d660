#pragma once

#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LineBreakMode.h"
#include "Platform/UI/Size.h"
#include "Platform/UI/TextAlignment.h"
#include "Platform/UI/TextLayout.h"

#include <cstdint>
#include <string_view>

namespace platform {

// Lays text out in lines with Pango over the pinned faces (FontSet): shaping, direction by each
// paragraph's first strong character, fallback to the faces that have a character, line breaks
// by Unicode's rules with words longer than the width broken between graphemes. A truncated last
// line holds what fits of its paragraph and an ellipsis at the end, start or middle as the mode
// asks. Layouts are kept per thread, the recently used ones and those still held, so text
// that has not changed is not laid out again. Thread-safe.
class TextMeasurer {
public:
    // `size`: the width to wrap at and the height to fit; zero, negative or infinite components
    // mean no limit. `numberOfLines` 0 means no limit. At least one line is kept. Lines are placed
    // across the width by the alignment (the first run's own, if it has one).
    static TextLayout layout(const AttributedString& text, const Font& font, Size size,
                             int64_t numberOfLines, LineBreakMode mode,
                             TextAlignment alignment = TextAlignment::Natural);
    static Size sizeOfString(std::string_view text, const Font& font, double width = 0,
                             int64_t numberOfLines = 0);
};

} // namespace platform
