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
    text_.clear();
}

AttributedString Label::measuredText() const {
    return attributedText_ ? *attributedText_ : AttributedString(text_);
}

TextLayout Label::layoutIn(const Rect& bounds, int64_t numberOfLines) const {
    return TextMeasurer::layout(measuredText(), font_, bounds.size, numberOfLines, lineBreakMode_);
}

Rect Label::textRectForBounds(const Rect& bounds, int64_t numberOfLines) const {
    return {bounds.origin, layoutIn(bounds, numberOfLines).size};
}

Size Label::sizeThatFits(Size size) const {
    return textRectForBounds({0, 0, size.width, 0}, numberOfLines_).size;
}

void Label::sizeToFit() {
    if (numberOfLines_ != 1) return View::sizeToFit();
    setFrame({frame().origin, sizeThatFits({0, 0})});
}

TextLayout Label::textLayout() const {
    return layoutIn(bounds(), numberOfLines_);
}

double Label::lineOffset(const TextLine& line, double width) const {
    TextAlignment alignment = textAlignment_;
    if (attributedText_) {
        if (auto own = attributedText_->attributesAtIndex(line.range.location).alignment)
            alignment = *own;
    }
    switch (alignment) {
    case TextAlignment::Center:
        return (width - line.width) / 2;
    case TextAlignment::Right:
        return width - line.width;
    default:
        return 0;
    }
}

std::optional<size_t> Label::characterIndexAtPoint(Point point) const {
    const Rect b = bounds();
    const TextLayout layout = textLayout();
    double y = b.origin.y + (b.size.height - layout.size.height) / 2;
    for (const TextLine& line : layout.lines) {
        if (point.y >= y && point.y < y + line.height) {
            const double x0 = b.origin.x + lineOffset(line, b.size.width);
            if (point.x < x0 || point.x >= x0 + line.width) return std::nullopt;
            std::optional<size_t> found;
            for (const TextLine::Cluster& cluster : line.clusters) {
                if (x0 + cluster.x <= point.x) found = cluster.index;
            }
            return found;
        }
        y += line.height;
    }
    return std::nullopt;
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
