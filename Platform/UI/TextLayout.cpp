/*
 * Answers caret, hit-test and cursor-movement questions about laid-out text by asking the Pango
 * layout that a shared PangoText holds. Pango works in its own units, in byte indexes and in
 * counts of characters, so each query converts points on the way in and turns the answer into a
 * byte offset or a UTF-16 index. A default-made layout has no PangoText, and each query then
 * returns an empty value or the index it was given.
 */
#include "Platform/UI/TextLayout.h"

#include "Platform/UI/PangoText.h"

#include <pango/pango.h>

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

// The view points into memory the layout owns and lasts no longer than that layout's text.
std::string_view textOf(PangoLayout* layout) {
    return pango_layout_get_text(layout);
}

// The byte offset `chars` characters after `index`.
size_t advanceCharacters(std::string_view text, size_t index, int chars) {
    // Pango reports a hit as a character's byte index plus the characters to pass to reach the
    // caret. For a two-byte letter at 0, a count of 1 gives offset 2. The result is held to the
    // text's end.
    const char* at = text.data() + index;
    const char* end = text.data() + text.size();
    for (int i = 0; i < chars && at < end; ++i)
        at = g_utf8_next_char(at);
    return static_cast<size_t>(std::min(at, end) - text.data());
}

} // namespace

// The members are initialised in the order they are declared, so `text_` has to stay last: the
// others read `text` before it is moved from. `text` must not be null.
TextLayout::TextLayout(std::shared_ptr<const PangoText> text)
    : lines(text->lines()), size(text->size()), truncated(text->truncated()),
      text_(std::move(text)) {}

PangoLayout* TextLayout::pangoLayout() const {
    return text_ ? text_->layout() : nullptr;
}

int TextLayout::unknownGlyphsCount() const {
    return text_ ? pango_layout_get_unknown_glyphs_count(text_->layout()) : 0;
}

Rect TextLayout::caretRectForIndex(size_t index) const {
    if (!text_) return {};
    const std::string_view text = textOf(text_->layout());
    PangoRectangle strong;
    pango_layout_get_cursor_pos(text_->layout(), static_cast<int>(std::min(index, text.size())),
                                &strong, nullptr);
    return {pango_units_to_double(strong.x), pango_units_to_double(strong.y), 0,
            pango_units_to_double(strong.height)};
}

size_t TextLayout::indexAtPoint(Point point) const {
    if (!text_) return 0;
    int index = 0;
    int trailing = 0;
    // The result is ignored because Pango still sets the closest position for a point outside the
    // text.
    pango_layout_xy_to_index(text_->layout(), pango_units_from_double(point.x),
                             pango_units_from_double(point.y), &index, &trailing);
    return advanceCharacters(textOf(text_->layout()), static_cast<size_t>(index), trailing);
}

size_t TextLayout::moveCursorVisually(size_t index, bool right) const {
    if (!text_) return index;
    const std::string_view text = textOf(text_->layout());
    int moved = 0;
    int trailing = 0;
    pango_layout_move_cursor_visually(text_->layout(), TRUE,
                                      static_cast<int>(std::min(index, text.size())), 0,
                                      right ? 1 : -1, &moved, &trailing);
    // Pango gives -1 when the move runs off the start of the layout and G_MAXINT when it runs off
    // the end.
    if (moved < 0 || moved == G_MAXINT) return index;
    return advanceCharacters(text, static_cast<size_t>(moved), trailing);
}

size_t TextLayout::nextGraphemeBoundary(size_t index) const {
    if (!text_) return index;
    const std::string_view text = textOf(text_->layout());
    int count = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(text_->layout(), &count);
    const char* at = text.data() + std::min(index, text.size());
    long offset = g_utf8_pointer_to_offset(text.data(), at);
    // The attributes are per character, with one more for the text's end, so `count - 1` is that
    // end. For "e", a combining acute and "x", starting at byte 0 passes offset 1 and stops at
    // offset 2, which is byte 3.
    while (offset < count - 1) {
        ++offset;
        if (attributes[offset].is_cursor_position) break;
    }
    return static_cast<size_t>(g_utf8_offset_to_pointer(text.data(), offset) - text.data());
}

size_t TextLayout::previousGraphemeBoundary(size_t index) const {
    if (!text_) return index;
    const std::string_view text = textOf(text_->layout());
    int count = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(text_->layout(), &count);
    const char* at = text.data() + std::min(index, text.size());
    long offset = std::min<long>(g_utf8_pointer_to_offset(text.data(), at), count - 1);
    // Steps back before testing, so a boundary at `index` itself is not returned; at the start the
    // result stays 0.
    while (offset > 0) {
        --offset;
        if (attributes[offset].is_cursor_position) break;
    }
    return static_cast<size_t>(g_utf8_offset_to_pointer(text.data(), offset) - text.data());
}

std::optional<size_t> TextLayout::characterIndexAtPoint(Point point) const {
    if (!text_ || lines.empty()) return std::nullopt;
    for (const TextLine& line : lines) {
        // The bottom edge is excluded, so a point on the edge two lines share belongs to the lower
        // one.
        if (point.y < line.y || point.y >= line.y + line.height) continue;
        if (point.x < line.x || point.x >= line.x + line.width) return std::nullopt;
        int index = 0;
        int trailing = 0;
        if (!pango_layout_xy_to_index(text_->layout(), pango_units_from_double(point.x),
                                      pango_units_from_double(point.y), &index, &trailing))
            return std::nullopt;
        // `trailing` is left out: the far half of a character still names that character, where
        // indexAtPoint would move past it.
        return utf16Index(static_cast<size_t>(index));
    }
    return std::nullopt;
}

size_t TextLayout::utf16Index(size_t byteIndex) const {
    return text_ ? PangoText::utf16Index(textOf(text_->layout()), byteIndex) : 0;
}

size_t TextLayout::byteIndex(size_t utf16Index) const {
    return text_ ? PangoText::byteIndex(textOf(text_->layout()), utf16Index) : 0;
}

} // namespace platform
