#pragma once

#include "Platform/UI/Font.h"
#include "Platform/UI/Size.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The size of plain text made of words of Latin letters and digits, each perhaps closed by
// sentence punctuation, with single spaces between them: what a Pango layout of it measures,
// from the widths of its words as Pango shapes them, kept per font. A new message is mostly words
// seen before, so it is measured without shaping it again, which is most of a layout's cost.
// Breaks fall only at its spaces; where the face's shaping could reach across a space, a word
// is wider than the width, or the text holds anything else, there is no answer and the text
// takes a layout of its own. One thread's: the shaping uses the thread's Pango context.
class WordWidths {
public:
    WordWidths();
    ~WordWidths();
    WordWidths(const WordWidths&) = delete;
    WordWidths& operator=(const WordWidths&) = delete;

    // As `TextMeasurer::sizeOfString` with no limit where `width` or `numberOfLines` is 0.
    std::optional<Size> sizeOf(std::string_view text, const Font& font, double width,
                               int64_t numberOfLines);

private:
    class Face;
    Face& faceFor(const Font& font);

    std::vector<std::unique_ptr<Face>> faces_;
};

} // namespace platform
