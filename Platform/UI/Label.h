#pragma once

#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LineBreakMode.h"
#include "Platform/UI/TextAlignment.h"
#include "Platform/UI/TextLayout.h"
#include "Platform/UI/View.h"

#include <optional>
#include <string>

namespace platform {

// A read-only text: plain text with the label's font and colour, or attributed text whose runs
// override them (links included). The text is centred vertically in the bounds. Labels take no
// touches unless told to.
class Label : public View {
public:
    Label();
    explicit Label(const Rect& frame);

    // The plain characters; those of the attributed text when one is set.
    const std::string& text() const;
    // Replaces any attributed text.
    void setText(std::string text);
    const std::optional<AttributedString>& attributedText() const { return attributedText_; }
    void setAttributedText(std::optional<AttributedString> text);

    const Font& font() const { return font_; }
    void setFont(const Font& font) { font_ = font; }
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color) { textColor_ = color; }
    TextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(TextAlignment alignment) { textAlignment_ = alignment; }
    // 0 means as many lines as the text needs.
    int64_t numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int64_t lines) { numberOfLines_ = lines; }
    LineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(LineBreakMode mode) { lineBreakMode_ = mode; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

    // Where the text goes within `bounds` for at most `numberOfLines` lines (0: no limit): at the
    // bounds' origin, as wide and high as the laid-out lines.
    virtual Rect textRectForBounds(const Rect& bounds, int64_t numberOfLines) const;
    // Fits the width of `size` (0: no limit); the height is what the lines need.
    Size sizeThatFits(Size size) const override;
    // A one-line label takes its text's whole width, whatever width it had before; a label of more
    // lines wraps at its current width.
    void sizeToFit() override;

    // The text as drawn in the current bounds, and what lies under a point of the label.
    TextLayout textLayout() const;
    std::optional<size_t> characterIndexAtPoint(Point point) const;
    std::optional<URL> linkAtPoint(Point point) const;

    std::string describe() const override;

private:
    AttributedString measuredText() const;
    TextLayout layoutIn(const Rect& bounds, int64_t numberOfLines) const;

    std::string text_;
    std::optional<AttributedString> attributedText_;
    Font font_ = Font::systemFontOfSize(17);
    Color textColor_ = Color::blackColor();
    TextAlignment textAlignment_ = TextAlignment::Natural;
    int64_t numberOfLines_ = 1;
    LineBreakMode lineBreakMode_ = LineBreakMode::TruncateTail;
    bool enabled_ = true;
    bool highlighted_ = false;
    // The last layout asked for, held so that it is found again while the text has not changed.
    mutable TextLayout layout_;
};

} // namespace platform
