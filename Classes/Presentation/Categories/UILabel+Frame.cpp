/*
 * Sizes a label by measuring its text inside bounds that are practically unlimited in one
 * dimension, then setting the measured rectangle as the frame.
 */
#include "Classes/Presentation/Categories/UILabel+Frame.h"

#include "Platform/UI/Label.h"

#include <limits>

using platform::Label;
using platform::Rect;

namespace Frame {

void sizeToFitWithFixedWidth(Label& label, double width) {
    Rect bounds = label.frame();
    bounds.size = {width, std::numeric_limits<double>::max()};
    // The frame takes the measured width; `width` itself serves as the bound for the measurement.
    Rect fitted = label.textRectForBounds(bounds, label.numberOfLines());
    fitted.size.height += 1;
    label.setFrame(fitted);
}

void sizeToFitWithFixedHeight(Label& label, double height) {
    Rect bounds = label.frame();
    bounds.size = {std::numeric_limits<double>::max(), height};
    Rect fitted = label.textRectForBounds(bounds, label.numberOfLines());
    fitted.size.width += 1;
    label.setFrame(fitted);
}

} // namespace Frame
