#include "Platform/UI/TextMeasurer.h"

#include "Platform/UI/LayoutCache.h"
#include "Platform/UI/PangoText.h"

namespace platform {

TextLayout TextMeasurer::layout(const AttributedString& text, const Font& font, Size size,
                                int64_t numberOfLines, LineBreakMode mode,
                                TextAlignment alignment) {
    thread_local LayoutCache cache;
    // Pango counts in 1/1024 points in an int: larger limits are none.
    const auto limit = [](double v) { return v > 0 && v < 1e6 ? v : 0.0; };
    size = {limit(size.width), limit(size.height)};
    const LayoutCache::Key key{text, font, size, numberOfLines, mode, alignment};
    if (auto kept = cache.find(key)) return TextLayout(std::move(kept));
    auto made = std::make_shared<const PangoText>(text, font, size, numberOfLines, mode, alignment);
    cache.insert(key, made);
    return TextLayout(std::move(made));
}

Size TextMeasurer::sizeOfString(std::string_view text, const Font& font, double width,
                                int64_t numberOfLines) {
    return layout(AttributedString(std::string(text)), font, {width, 0}, numberOfLines,
                  LineBreakMode::WordWrap)
        .size;
}

} // namespace platform
