/*
 * Works out which picture an image view shows and where it lies in the bounds. currentImage makes
 * the choice, and placement, fitting size and the description all start from it, so highlighting
 * changes them together. Nothing is cached: each call works from the present images, bounds and
 * content mode.
 */
#include "Platform/UI/ImageView.h"

#include "Platform/UI/DumpText.h"

#include <algorithm>

namespace platform {

ImageView::ImageView() : ImageView(Rect::zero()) {}

ImageView::ImageView(const Rect& frame) : View(frame) {
    setUserInteractionEnabled(false);
}

ImageView::ImageView(std::optional<Image> image) : ImageView(Rect::zero()) {
    // The size is read before the image is moved into the member below.
    if (image) setFrame({0, 0, image->size().width, image->size().height});
    image_ = std::move(image);
}

const std::optional<Image>& ImageView::currentImage() const {
    // Highlighted without a highlighted image falls back to the normal one.
    return highlighted_ && highlightedImage_ ? highlightedImage_ : image_;
}

std::optional<Rect> ImageView::imageRect() const {
    const auto& image = currentImage();
    if (!image) return std::nullopt;
    const Rect b = bounds();
    const Size s = image->size();
    // Keeps the divisions below from dividing by zero.
    if (s.width <= 0 || s.height <= 0) return Rect{b.origin, Size::zero()};
    // fx and fy are the share of free space left before the image: 0 left or top, 0.5 centred, 1
    // right or bottom. A larger image makes that space negative: 160 wide in 100 at 0.5 starts at
    // -30.
    const auto placed = [&](Size size, double fx, double fy) {
        return Rect{b.origin.x + (b.size.width - size.width) * fx,
                    b.origin.y + (b.size.height - size.height) * fy, size.width, size.height};
    };
    switch (contentMode()) {
    case ContentMode::ScaleToFill:
    case ContentMode::Redraw:
        return b;
    case ContentMode::ScaleAspectFit: {
        // The smaller ratio keeps the whole image inside: 200x100 in 100x100 gives 0.5, so 100x50
        // placed 25 down.
        const double f = std::min(b.size.width / s.width, b.size.height / s.height);
        return placed({s.width * f, s.height * f}, 0.5, 0.5);
    }
    case ContentMode::ScaleAspectFill: {
        // The larger ratio covers the bounds: the same image keeps its 200x100 and starts at -50.
        const double f = std::max(b.size.width / s.width, b.size.height / s.height);
        return placed({s.width * f, s.height * f}, 0.5, 0.5);
    }
    case ContentMode::Center:
        return placed(s, 0.5, 0.5);
    case ContentMode::Top:
        return placed(s, 0.5, 0);
    case ContentMode::Bottom:
        return placed(s, 0.5, 1);
    case ContentMode::Left:
        return placed(s, 0, 0.5);
    case ContentMode::Right:
        return placed(s, 1, 0.5);
    case ContentMode::TopLeft:
        return placed(s, 0, 0);
    case ContentMode::TopRight:
        return placed(s, 1, 0);
    case ContentMode::BottomLeft:
        return placed(s, 0, 1);
    case ContentMode::BottomRight:
        return placed(s, 1, 1);
    }
    return b;
}

// The offered size plays no part in the answer.
Size ImageView::sizeThatFits(Size) const {
    const auto& image = currentImage();
    return image ? image->size() : Size::zero();
}

std::string ImageView::describe() const {
    std::string text = View::describe();
    const auto& image = currentImage();
    if (!image) return text + " image=none";
    const Size s = image->size();
    text += " image=" + (image->name().empty() ? std::string("(unnamed)") : image->name()) + " " +
            DumpText::number(s.width) + "x" + DumpText::number(s.height);
    if (image->renderingMode() == ImageRenderingMode::AlwaysTemplate) text += " template";
    if (highlighted_) text += " highlighted";
    return text;
}

} // namespace platform
