/*
 * Bounds a page's text once, in the constructor, then answers layout and link questions from a
 * single cached layout. layoutForWidth redoes that layout when the width differs from the last
 * one, so callers should keep to one width.
 */
#include "Platform/UI/WebPageText.h"

#include "Platform/UI/LineBreakMode.h"
#include "Platform/UI/TextMeasurer.h"

namespace platform {

namespace {

// The text cut at a character boundary within the bound, its attributes kept.
AttributedString cutToBound(const AttributedString& text) {
    const std::string& whole = text.string();
    size_t end = WebPageText::kMaximumLength;
    // A byte of the form 10xxxxxx continues a UTF-8 character; backing up past these cuts before a
    // character that straddles the bound.
    while (end > 0 && (static_cast<unsigned char>(whole[end]) & 0xC0) == 0x80)
        --end;
    // Run locations are compared in UTF-16 units, not bytes: a 2-byte character is 1 unit, a
    // 4-byte one is 2.
    size_t units = 0;
    for (size_t index = 0; index < end; ++index) {
        const auto byte = static_cast<unsigned char>(whole[index]);
        if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
    }
    AttributedString shown(whole.substr(0, end));
    for (const auto& run : text.runs()) {
        if (run.range.location >= units) break;
        shown.setAttributes(run.attributes, run.range);
    }
    shown.append(AttributedString(WebPageText::kCutNote));
    return shown;
}

} // namespace

WebPageText::WebPageText(AttributedString text)
    : text_(text.string().size() > kMaximumLength ? cutToBound(text) : std::move(text)) {}

const TextLayout& WebPageText::layoutForWidth(double width) const {
    if (laidOutWidth_ != width) {
        layout_ = TextMeasurer::layout(text_, font_, {width, 0}, 0, LineBreakMode::WordWrap);
        laidOutWidth_ = width;
    }
    return layout_;
}

std::optional<URL> WebPageText::linkAtPoint(Point point, double width) const {
    const auto index = layoutForWidth(width).characterIndexAtPoint(point);
    if (!index) return std::nullopt;
    return text_.attributesAtIndex(*index).link;
}

} // namespace platform
