#include "Platform/UI/TextMeasurer.h"

#include "Platform/UI/LayoutCache.h"
#include "Platform/UI/PangoText.h"
#include "Platform/UI/WordWidths.h"

#include <algorithm>

namespace platform {

namespace {

// Whether lines of this text stand at the left edge whatever the width: left-to-right lines
// placed at their start, neither centred nor stretched.
bool placedAtTheLeft(const PangoText& made, const AttributedString& text, TextAlignment alignment) {
    if (!text.runs().empty() && text.runs().front().attributes.alignment)
        alignment = *text.runs().front().attributes.alignment;
    if (alignment == TextAlignment::Center || alignment == TextAlignment::Right ||
        alignment == TextAlignment::Justified)
        return false;
    return std::none_of(made.lines().begin(), made.lines().end(),
                        [](const TextLine& line) { return line.rightToLeft; });
}

} // namespace

TextLayout TextMeasurer::layout(const AttributedString& text, const Font& font, Size size,
                                int64_t numberOfLines, LineBreakMode mode,
                                TextAlignment alignment) {
    thread_local LayoutCache cache;
    // Pango counts in 1/1024 points in an int: larger limits are none.
    const auto limit = [](double v) { return v > 0 && v < 1e6 ? v : 0.0; };
    size = {limit(size.width), limit(size.height)};
    const auto kept = [&](Size limits) {
        return cache.find({text, font, limits, numberOfLines, mode, alignment});
    };
    const auto make = [&](Size limits) {
        auto made =
            std::make_shared<const PangoText>(text, font, limits, numberOfLines, mode, alignment);
        cache.insert({text, font, limits, numberOfLines, mode, alignment}, made);
        return made;
    };
    if (auto found = kept(size)) return TextLayout(std::move(found));
    // Text that fits needs no limit, so a label measured for its size and then laid out in the
    // frame it got takes the layout it was measured with.
    const auto fits = [&](const PangoText& made) {
        return (size.width == 0 || made.size().width <= size.width) &&
               (size.height == 0 || made.size().height <= size.height);
    };
    // Lines broken for a width, none wider than this one, break the same here: a label sized to
    // fit and then drawn in its frame takes one layout.
    if (size.width > 0) {
        const auto breaksAlike = [&](Size made, const PangoText& laidOut) {
            return made.height == 0 && (made.width == 0 || made.width >= size.width) &&
                   !laidOut.truncated() && fits(laidOut) &&
                   placedAtTheLeft(laidOut, text, alignment);
        };
        if (auto wider = cache.findOfAnySize({text, font, size, numberOfLines, mode, alignment},
                                             breaksAlike))
            return TextLayout(std::move(wider));
    }
    if (size.height > 0) {
        auto tall = kept({size.width, 0});
        if (!tall) tall = make({size.width, 0});
        if (fits(*tall)) return TextLayout(std::move(tall));
    }
    return TextLayout(make(size));
}

Size TextMeasurer::sizeOfString(std::string_view text, const Font& font, double width,
                                int64_t numberOfLines) {
    thread_local WordWidths words;
    if (const auto size = words.sizeOf(text, font, width, numberOfLines)) return *size;
    return layout(AttributedString(std::string(text)), font, {width, 0}, numberOfLines,
                  LineBreakMode::WordWrap)
        .size;
}

} // namespace platform
