#pragma once

#include "Platform/UI/AttributedString.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

// Turns the HTML of server texts into attributed text: our own small converter, not a browser.
// It knows paragraphs and other blocks (a line break between blocks), <br>, bold (<b>, <strong>),
// italic (<i>, <em>), links (<a href> with an absolute URL), unordered and ordered lists (items
// on lines of their own, "• " or "1. ", indented four spaces per level of nesting), character
// entities (named and numeric) and HTML's white-space collapsing. Other tags are dropped with
// their text kept; script, style and title are dropped with their content. It never fetches
// anything and runs nothing. Malformed markup (unclosed or stray tags, a lone "<") comes out as
// the text it holds. Every run carries the system font of kFontSize; leading and trailing blank
// space is trimmed. Thread-safe.
class HTMLConverter {
public:
    static constexpr double kFontSize = 12;
    // Longer input, or input whose text would grow longer, is refused rather than converted.
    static constexpr std::size_t kMaximumLength = 4 * 1024 * 1024;
    // Formatting nested deeper than this is ignored (the text is kept).
    static constexpr std::size_t kMaximumDepth = 64;

    // Empty when the input or its text is too long, or the input is not valid UTF-8.
    static std::optional<AttributedString> attributedStringWithHTMLString(std::string_view html);
};

} // namespace platform
