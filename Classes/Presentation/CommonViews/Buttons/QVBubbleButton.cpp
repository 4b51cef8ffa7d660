/*
 * Lays out a filled, rounded button with an image on the left and a title to its right. The
 * constructor only records edge insets on the two subviews; sizeThatFits adds them to the measured
 * sizes, and layoutSubviews turns them into frames. Both have to agree on the gaps, or a button
 * sized to fit would cut its title.
 */
#include "Classes/Presentation/CommonViews/Buttons/QVBubbleButton.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/LineBreakMode.h"

#include <algorithm>

QVBubbleButton::QVBubbleButton(const platform::Rect& frame)
    : platform::Button(platform::Button::Type::Custom, frame) {
    Frame::setLeftEdgeInset(*imageView(), kInset);
    Frame::setTopEdgeInset(*imageView(), kInset);
    Frame::setBottomEdgeInset(*imageView(), kInset);
    // A title too long for the room beside the image ends in an ellipsis.
    titleLabel()->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    Frame::setEdgeInsets(*titleLabel(), {kTitleVerticalInset, kInset, kTitleVerticalInset, kInset});
    layer()->setCornerRadius(4);
    setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
}

platform::Size QVBubbleButton::sizeThatFits(platform::Size size) const {
    const platform::EdgeInsets image = Frame::edgeInsets(*imageView());
    const platform::EdgeInsets title = Frame::edgeInsets(*titleLabel());
    const platform::Size imageSize = imageView()->sizeThatFits(size);
    const platform::Size titleSize = titleLabel()->sizeThatFits(size);
    // Widths add up because the parts sit side by side, while the taller part with its insets sets
    // the height.
    return {image.left + imageSize.width + image.right + title.left + titleSize.width + title.right,
            std::max(image.top + imageSize.height + image.bottom,
                     title.top + titleSize.height + title.bottom)};
}

void QVBubbleButton::layoutSubviews() {
    platform::Button::layoutSubviews();
    const platform::Rect b = bounds();
    platform::View& image = *imageView();
    const platform::EdgeInsets imageInsets = Frame::edgeInsets(image);
    Frame::setTop(image, imageInsets.top);
    Frame::setBottomForFixedTop(image, b.size.height - imageInsets.bottom);
    Frame::setLeft(image, imageInsets.left);
    // The image gets a square box as high as the insets allow: a button 44 high with insets of 10
    // gives 24 by 24. It is then fitted to that box and centred again.
    Frame::setWidth(image, Frame::height(image));
    Frame::sizeToFitSize(image, Frame::size(image));
    Frame::centerVerticaly(image);

    platform::View& title = *titleLabel();
    const platform::EdgeInsets titleInsets = Frame::edgeInsets(title);
    // The title starts from the image's fitted edge, so the image has to be finished first. The
    // gap is kInset itself and not titleInsets.left, which sizeThatFits counts; the constructor
    // makes the two equal.
    Frame::setLeft(title, Frame::right(image) + kInset);
    Frame::setRightForFixedLeft(title, b.size.width - titleInsets.right);
    Frame::setTop(title, titleInsets.top);
    Frame::setBottomForFixedTop(title, b.size.height - titleInsets.bottom);
    Frame::sizeToFitSize(title, Frame::size(title));
    // Fitting can leave the title lower than the band between its insets, hence the centring at
    // the end.
    Frame::centerVerticaly(title);
}
