#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/TextLayout.h"

#include <optional>

namespace platform {

// The text a web view shows when it has no laid-out page (plain text, a page past the engine's
// bounds, the error page): laid out once per width, since a long page takes seconds to lay out.
// At most kMaximumLength bytes of it are shown, followed by a note that the rest is left out.
class WebPageText {
public:
    static constexpr size_t kMaximumLength = 256 * 1024;
    static constexpr const char* kCutNote = "\n\nThe rest of this page is too long to show.";

    explicit WebPageText(AttributedString text);

    const AttributedString& text() const { return text_; }
    const Font& font() const { return font_; }
    // Laid out again only when the width changes.
    const TextLayout& layoutForWidth(double width) const;
    // In the text's own coordinates, top left at the origin.
    std::optional<URL> linkAtPoint(Point point, double width) const;

private:
    AttributedString text_;
    Font font_ = Font::systemFontOfSize(17);
    mutable std::optional<double> laidOutWidth_;
    mutable TextLayout layout_;
};

} // namespace platform
