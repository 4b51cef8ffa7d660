/*
 * Lays out styled text with Pango and records the place and text range of each line kept. The
 * constructor sets text, font, attributes, width and alignment first, because limitLines measures
 * the finished layout; that finds how many lines fit, has Pango shorten the text if some do not,
 * and lets collectLines fill lines_ and size_. Pango counts UTF-8 bytes while runs and line ranges
 * count UTF-16 units, so positions are converted in both directions along the way.
 */
#include "Platform/UI/PangoText.h"

#include "Platform/UI/FontSet.h"

#include <pango/pangocairo.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Limits come as TextMeasurer passes them: 0 is none.
bool isLimit(double value) {
    return value > 0;
}

// Clamped first, since a fraction above 1 would wrap in 16 bits; 0.5 becomes 32768.
guint16 channel(double fraction) {
    return static_cast<guint16>(std::lround(std::clamp(fraction, 0.0, 1.0) * 65535));
}

void addAttribute(PangoAttrList* list, PangoAttribute* attribute, size_t start, size_t end) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    // The list takes ownership of the attribute, so nothing is freed here.
    pango_attr_list_insert(list, attribute);
}

// The runs' fonts, colours and underlines, on byte ranges.
PangoAttrList* attributesOf(const AttributedString& text, const Font& font) {
    // The caller owns the returned list and must unref it.
    PangoAttrList* list = pango_attr_list_new();
    const std::string& string = text.string();
    size_t byte = 0;
    size_t unit = 0;
    // Moves byte and unit forward together and never back, so runs have to come in text order. A
    // character above U+FFFF is two units and four bytes: after "a" and one emoji, unit 3 is byte
    // 5.
    const auto advanceTo = [&](size_t target) {
        while (unit < target && byte < string.size()) {
            UChar32 c;
            int32_t i = static_cast<int32_t>(byte);
            U8_NEXT(string.data(), i, static_cast<int32_t>(string.size()), c);
            byte = static_cast<size_t>(i);
            unit += c > 0xFFFF ? 2 : 1;
        }
        return byte;
    };
    for (const AttributedString::Run& run : text.runs()) {
        const size_t start = advanceTo(run.range.location);
        const size_t end = advanceTo(run.range.end());
        const TextAttributes& attributes = run.attributes;
        // A run in the layout's own font needs no attribute. Pango copies the description, so the
        // local one may end with this block.
        if (const Font resolved = attributes.resolvedFont(font); resolved != font) {
            const FontSet::Description description = FontSet::describe(resolved);
            addAttribute(list, pango_attr_font_desc_new(description.get()), start, end);
        }
        if (const auto& color = attributes.foregroundColor) {
            addAttribute(list,
                         pango_attr_foreground_new(channel(color->red), channel(color->green),
                                                   channel(color->blue)),
                         start, end);
            if (color->alpha < 1)
                addAttribute(list, pango_attr_foreground_alpha_new(channel(color->alpha)), start,
                             end);
        }
        if (attributes.underline.value_or(false))
            addAttribute(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), start, end);
    }
    return list;
}

// Whether the first character with a strong direction runs right to left.
bool startsRightToLeft(const std::string& text) {
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(text.data(), i, length, c);
        switch (u_charDirection(c)) {
        case U_LEFT_TO_RIGHT:
            return false;
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
            return true;
        // Digits, spaces and punctuation do not settle the direction; text made only of these
        // counts as left to right.
        default:
            break;
        }
    }
    return false;
}

// Pango places a paragraph that runs right to left by the mirror of its alignment, which is what
// natural alignment means; an explicit side is mirrored back.
PangoAlignment alignmentOf(TextAlignment alignment, const std::string& text) {
    switch (alignment) {
    case TextAlignment::Center:
        return PANGO_ALIGN_CENTER;
    case TextAlignment::Left:
        return startsRightToLeft(text) ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
    case TextAlignment::Right:
        return startsRightToLeft(text) ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
    // Justified text comes here too; its last line then starts on the side the paragraph runs
    // from.
    default:
        return PANGO_ALIGN_LEFT;
    }
}

PangoEllipsizeMode ellipsisOf(LineBreakMode mode) {
    switch (mode) {
    case LineBreakMode::TruncateHead:
        return PANGO_ELLIPSIZE_START;
    case LineBreakMode::TruncateMiddle:
        return PANGO_ELLIPSIZE_MIDDLE;
    case LineBreakMode::TruncateTail:
        return PANGO_ELLIPSIZE_END;
    default:
        return PANGO_ELLIPSIZE_NONE;
    }
}

bool isTrailingSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The width of the white space a line ends with, which hangs past its end.
double trailingSpaceWidth(PangoLayoutLine* line, const char* text) {
    const int end = line->start_index + line->length;
    int start = end;
    // Going back byte by byte is sound in UTF-8, as none of these four can be part of a longer
    // character.
    while (start > line->start_index && isTrailingSpace(text[start - 1]))
        --start;
    if (start == end) return 0;
    int* ranges = nullptr;
    int count = 0;
    // With mixed directions one byte range can cover several stretches of the line, so their
    // widths are added up. The array holds start and end pairs and is ours to free.
    pango_layout_line_get_x_ranges(line, start, end, &ranges, &count);
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += ranges[2 * i + 1] - ranges[2 * i];
    g_free(ranges);
    return pango_units_to_double(total);
}

} // namespace

PangoText::PangoText(const AttributedString& text, const Font& font, Size size,
                     int64_t numberOfLines, LineBreakMode mode, TextAlignment alignment) {
    layout_ = pango_layout_new(FontSet::context());
    const std::string& string = text.string();
    pango_layout_set_text(layout_, string.data(), static_cast<int>(string.size()));
    const FontSet::Description description = FontSet::describe(font);
    pango_layout_set_font_description(layout_, description.get());
    PangoAttrList* attributes = attributesOf(text, font);
    pango_layout_set_attributes(layout_, attributes);
    pango_attr_list_unref(attributes);
    // Without a limit the layout keeps Pango's default of no width, and lines break only where the
    // text itself breaks them.
    if (isLimit(size.width)) {
        pango_layout_set_width(layout_, pango_units_from_double(size.width));
        // Modes other than CharWrap break between words, and inside a word only when it does not
        // fit on a line.
        pango_layout_set_wrap(layout_, mode == LineBreakMode::CharWrap ? PANGO_WRAP_CHAR
                                                                       : PANGO_WRAP_WORD_CHAR);
    }
    // A layout has one alignment, so the first run's, when set, replaces the argument for the
    // whole text.
    TextAlignment own = alignment;
    if (!text.runs().empty() && text.runs().front().attributes.alignment)
        own = *text.runs().front().attributes.alignment;
    pango_layout_set_alignment(layout_, alignmentOf(own, string));
    pango_layout_set_justify(layout_, own == TextAlignment::Justified);
    limitLines(size, numberOfLines, mode);
}

PangoText::~PangoText() {
    g_object_unref(layout_);
}

void PangoText::limitLines(Size size, int64_t numberOfLines, LineBreakMode mode) {
    const int count = pango_layout_get_line_count(layout_);
    int keep = count;
    // Zero or a negative number sets no limit.
    if (numberOfLines > 0) keep = static_cast<int>(std::min<int64_t>(keep, numberOfLines));
    double bottom = 0;
    if (isLimit(size.height) || keep < count) {
        PangoLayoutIter* iter = pango_layout_get_iter(layout_);
        const int limit = pango_units_from_double(size.height);
        for (int i = 0; i < keep; ++i) {
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(iter, nullptr, &logical);
            if (i > 0 && isLimit(size.height) && logical.y + logical.height > limit) {
                keep = i;
                break;
            }
            bottom = pango_units_to_double(logical.y + logical.height);
            pango_layout_iter_next_line(iter);
        }
        pango_layout_iter_free(iter);
    }
    const std::string_view text = pango_layout_get_text(layout_);
    // Either all lines fit or there is no text to shorten.
    if (keep == count || text.empty()) {
        collectLines(count);
        return;
    }
    truncated_ = true;
    const PangoEllipsizeMode ellipsis = ellipsisOf(mode);
    // Pango needs a width to ellipsize. Without one, or in a mode with no ellipsis, the lines past
    // `keep` are just left out.
    if (ellipsis != PANGO_ELLIPSIZE_NONE && pango_layout_get_width(layout_) > 0) {
        pango_layout_set_ellipsize(layout_, ellipsis);
        // A positive height lets Pango fill lines down to the bottom of the last kept one before
        // it ellipsizes.
        pango_layout_set_height(layout_, pango_units_from_double(bottom));
        // The changed settings make Pango lay the text out again, perhaps in fewer lines, and
        // collectLines must not ask for more than there are.
        keep = std::min(keep, pango_layout_get_line_count(layout_));
    }
    collectLines(keep);
    // There is a last line to mark: `keep` is at least 1 and the text is not empty here.
    if (pango_layout_is_ellipsized(layout_)) lines_.back().truncated = true;
}

void PangoText::collectLines(int count) {
    const char* text = pango_layout_get_text(layout_);
    // Pango gives empty text a line as well; here it yields no lines and leaves the size alone.
    if (!*text) return;
    PangoLayoutIter* iter = pango_layout_get_iter(layout_);
    size_t byte = 0;
    size_t unit = 0;
    // Counts on from the previous target, so the text is scanned once; targets must not go back,
    // which holds as each line's start and end are asked for in order.
    const auto unitAt = [&](size_t target) {
        unit += utf16Index(std::string_view(text + byte, target - byte), target - byte);
        byte = target;
        return unit;
    };
    for (int i = 0; i < count; ++i) {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        TextLine result;
        const size_t start = unitAt(static_cast<size_t>(line->start_index));
        result.range = {start,
                        unitAt(static_cast<size_t>(line->start_index + line->length)) - start};
        // Spaces at the end are left out of the width. In a right-to-left line they lie on the
        // left, so x moves past them: a line at 0, 100 wide with 4 hanging, becomes x 4 and width
        // 96.
        const double hanging = trailingSpaceWidth(line, text);
        result.width = std::max(0.0, pango_units_to_double(logical.width) - hanging);
        result.x = pango_units_to_double(logical.x);
        result.rightToLeft = line->resolved_dir == PANGO_DIRECTION_RTL;
        if (result.rightToLeft) result.x += hanging;
        result.y = pango_units_to_double(logical.y);
        result.height = pango_units_to_double(logical.height);
        result.baseline = pango_units_to_double(pango_layout_iter_get_baseline(iter));
        size_.width = std::max(size_.width, result.width);
        // Lines come from top to bottom, so the last one sets the height.
        size_.height = result.y + result.height;
        lines_.push_back(result);
        pango_layout_iter_next_line(iter);
    }
    pango_layout_iter_free(iter);
}

size_t PangoText::utf16Index(std::string_view text, size_t byteIndex) {
    // An index past the end counts the whole text. A character cut off by the index decodes as an
    // error and counts as one unit.
    const auto length = static_cast<int32_t>(std::min(byteIndex, text.size()));
    size_t units = 0;
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(text.data(), i, length, c);
        units += c > 0xFFFF ? 2 : 1;
    }
    return units;
}

size_t PangoText::byteIndex(std::string_view text, size_t utf16Index) {
    const auto length = static_cast<int32_t>(text.size());
    size_t units = 0;
    int32_t i = 0;
    // Steps over whole characters, so an index inside a surrogate pair gives the byte after it:
    // for a lone emoji, 1 gives 4. An index past the end gives the text's length.
    while (i < length && units < utf16Index) {
        UChar32 c;
        U8_NEXT(text.data(), i, length, c);
        units += c > 0xFFFF ? 2 : 1;
    }
    return static_cast<size_t>(i);
}

} // namespace platform
