/*
 * Holds a label's text in one of two forms and answers questions about its size and the characters
 * under a point. Setting either form clears the other, and measuredText() turns whichever is set
 * into one attributed string. Sizing and hit testing both go through layoutIn(), so they measure
 * with the same font, line breaking and alignment.
 */
#include "Platform/UI/Label.h"

#include "Platform/UI/DumpText.h"
#include "Platform/UI/TextMeasurer.h"

namespace platform {

Label::Label() : Label(Rect::zero()) {}

Label::Label(const Rect& frame) : View(frame) {
    setUserInteractionEnabled(false);
}

const std::string& Label::text() const {
    return attributedText_ ? attributedText_->string() : text_;
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    attributedText_.reset();
}

void Label::setAttributedText(std::optional<AttributedString> text) {
    attributedText_ = std::move(text);
    // Passing nullopt therefore leaves the label empty; an earlier plain text does not come back.
    text_.clear();
}

AttributedString Label::measuredText() const {
    return attributedText_ ? *attributedText_ : AttributedString(text_);
}

TextLayout Label::layoutIn(const Rect& bounds, int64_t numberOfLines) const {
    layout_ = TextMeasurer::layout(measuredText(), font_, bounds.size, numberOfLines,
                                   lineBreakMode_, textAlignment_);
    return layout_;
}

Rect Label::textRectForBounds(const Rect& bounds, int64_t numberOfLines) const {
    return {bounds.origin, layoutIn(bounds, numberOfLines).size};
}

Size Label::sizeThatFits(Size size) const {
    return textRectForBounds({0, 0, size.width, 0}, numberOfLines_).size;
}

void Label::sizeToFit() {
    if (numberOfLines_ != 1) return View::sizeToFit();
    // Zero width means no limit, so the text is measured unwrapped; the origin stays.
    setFrame({frame().origin, sizeThatFits({0, 0})});
}

TextLayout Label::textLayout() const {
    return layoutIn(bounds(), numberOfLines_);
}

std::optional<size_t> Label::characterIndexAtPoint(Point point) const {
    const Rect b = bounds();
    const TextLayout layout = textLayout();
    // Moves the point into the layout's coordinates. With bounds 40 high at origin 0 and text 20
    // high, the text starts at 10, so a point at y 15 is 5 into the layout.
    const Point origin{b.minX(), b.minY() + (b.height() - layout.size.height) / 2};
    return layout.characterIndexAtPoint(point - origin);
}

std::optional<URL> Label::linkAtPoint(Point point) const {
    if (!attributedText_) return std::nullopt;
    const auto index = characterIndexAtPoint(point);
    if (!index) return std::nullopt;
    return attributedText_->attributesAtIndex(*index).link;
}

std::string Label::describe() const {
    std::string description = View::describe() + " text=" + DumpText::quoted(text());
    if (numberOfLines_ != 1) description += " lines=" + std::to_string(numberOfLines_);
    if (!enabled_) description += " disabled";
    return description;
}

} // namespace platform
