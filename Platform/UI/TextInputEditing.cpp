/*
 * Edits UTF-8 text at UTF-16 positions by turning it into an ICU string, whose indexes are UTF-16
 * code units, and turning the result back. A replacement first checks its range against the
 * converted text and gives nothing if it doesn't fit. The attributed form edits the plain text the
 * same way, then moves the old runs to their new places and styles the insertion. No state is kept
 * between calls.
 */
#include "Platform/UI/TextInputEditing.h"

#include "Platform/Foundation/ICUString.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

// Only the middle of a surrogate pair fails: in a letter followed by an emoji, positions 1 and 3
// pass and 2 does not. The ends are tested first, so both reads stay inside the text. A position
// between a letter and its combining mark passes.
bool isBoundary(const icu::UnicodeString& text, int32_t index) {
    return index <= 0 || index >= text.length() || !U16_IS_TRAIL(text.charAt(index)) ||
           !U16_IS_LEAD(text.charAt(index - 1));
}

bool isValid(const icu::UnicodeString& text, TextRange range) {
    const auto length = static_cast<size_t>(text.length());
    // Compared by subtraction, since location + length could wrap around; the first test keeps the
    // subtraction from wrapping too.
    if (range.location > length || range.length > length - range.location) return false;
    return isBoundary(text, static_cast<int32_t>(range.location)) &&
           isBoundary(text, static_cast<int32_t>(range.end()));
}

// Where a position of the old text lands in the new one; inside the replaced range: after it.
size_t mapped(size_t position, TextRange range, size_t inserted) {
    // With range {2, 3} and 1 unit inserted, 1 stays 1, 4 becomes 3 and 6 becomes 4.
    if (position < range.location) return position;
    if (position >= range.end()) return position - range.length + inserted;
    return range.location + inserted;
}

} // namespace

std::optional<std::string> TextInputEditing::replacing(std::string_view text, TextRange range,
                                                       std::string_view replacement) {
    icu::UnicodeString result = icuString(text);
    if (!isValid(result, range)) return std::nullopt;
    result.replace(static_cast<int32_t>(range.location), static_cast<int32_t>(range.length),
                   icuString(replacement));
    return utf8String(result);
}

std::optional<AttributedString> TextInputEditing::replacing(const AttributedString& text,
                                                            TextRange range,
                                                            std::string_view replacement) {
    auto plain = replacing(text.string(), range, replacement);
    if (!plain) return std::nullopt;
    const size_t inserted = static_cast<size_t>(icuString(replacement).length());
    TextAttributes typing;
    // Read from the old text, so at the start the character after the range is the model; when the
    // range covers everything, it is the first replaced character.
    if (range.location > 0)
        typing = text.attributesAtIndex(range.location - 1);
    else if (!text.empty())
        typing = text.attributesAtIndex(range.end() < text.length() ? range.end() : 0);
    AttributedString result(std::move(*plain));
    for (const auto& run : text.runs()) {
        const size_t start = mapped(run.range.location, range, inserted);
        const size_t end = mapped(run.range.end(), range, inserted);
        // A run wholly inside the replaced range has both ends mapped to the same place and drops
        // out.
        if (end > start) result.setAttributes(run.attributes, {start, end - start});
    }
    // Set last, because a run that reaches into or across the range has been stretched over the
    // insertion.
    if (inserted > 0) result.setAttributes(typing, {range.location, inserted});
    return result;
}

TextRange TextInputEditing::characterRangeBefore(std::string_view text, size_t caret) {
    const icu::UnicodeString string = icuString(text);
    const auto end = static_cast<int32_t>(std::min(caret, static_cast<size_t>(string.length())));
    if (end == 0) return {0, 0};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    int32_t start = end - 1;
    if (U_SUCCESS(status)) {
        characters->setText(string);
        // A letter with a combining mark before caret 2 gives {0, 2}. The lower bound turns ICU's
        // -1 for no boundary into 0.
        start = std::max(characters->preceding(end), 0);
    }
    return {static_cast<size_t>(start), static_cast<size_t>(end - start)};
}

std::string TextInputEditing::bullets(std::string_view text) {
    const icu::UnicodeString string = icuString(text);
    std::string result;
    // Counts code points: a surrogate pair gives one bullet, a letter with a separate combining
    // mark two.
    for (int32_t i = 0, count = string.countChar32(); i < count; ++i)
        result += "\u2022";
    return result;
}

std::string TextInputEditing::prefix(std::string_view text, size_t position) {
    const icu::UnicodeString string = icuString(text);
    // The temporary substring shares the buffer of `string`, so it is converted while that is
    // alive.
    return utf8String(string.tempSubString(
        0, static_cast<int32_t>(std::min(position, static_cast<size_t>(string.length())))));
}

} // namespace platform
