#pragma once

namespace platform {
class Label;
}

// Fitting a label to its text with one dimension given. The other dimension is what the text
// needs (within the label's line limit) plus 1 point; the origin stays.
namespace Frame {

void sizeToFitWithFixedWidth(platform::Label& label, double width);
void sizeToFitWithFixedHeight(platform::Label& label, double height);

} // namespace Frame
