#pragma once

#include "Platform/UI/Point.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/Size.h"
#include "Platform/UI/TextLine.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

typedef struct _PangoLayout PangoLayout;

namespace platform {

class PangoText;

// Text shaped and broken into lines for a width by Pango: the lines top to bottom and the size
// they take, and the one layout that both measures and draws them. Points are relative to the
// layout's origin, where its drawing starts; indexes into the text are UTF-8 byte offsets unless
// named UTF-16. The queries use the Pango layout, so they run on the thread that made it.
struct TextLayout {
    std::vector<TextLine> lines;
    Size size;
    // Some text did not fit within the line limit or height.
    bool truncated = false;

    TextLayout() = default;
    explicit TextLayout(std::shared_ptr<const PangoText> text);

    // Empty for a layout of no text.
    PangoLayout* pangoLayout() const;
    // Characters no face of the pinned set could draw.
    int unknownGlyphsCount() const;

    // The caret before the byte at `index` (the text's end for an index past it): its top, its
    // height, and no width.
    Rect caretRectForIndex(size_t index) const;
    // The byte index of the caret position nearest to `point`.
    size_t indexAtPoint(Point point) const;
    // The caret position one step to the right (or left) on screen from `index`, which in mixed
    // directions is not the next in the text; the same index at the line's visual end.
    size_t moveCursorVisually(size_t index, bool right) const;
    // The grapheme boundaries around `index`: a caret never stops inside an emoji sequence or
    // between a letter and its marks.
    size_t nextGraphemeBoundary(size_t index) const;
    size_t previousGraphemeBoundary(size_t index) const;
    // The UTF-16 index of the character drawn under `point`; empty beside or below the text.
    std::optional<size_t> characterIndexAtPoint(Point point) const;

    size_t utf16Index(size_t byteIndex) const;
    size_t byteIndex(size_t utf16Index) const;

private:
    std::shared_ptr<const PangoText> text_;
};

} // namespace platform
