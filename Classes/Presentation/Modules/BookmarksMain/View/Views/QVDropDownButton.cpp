/*
 * Places a button's title at the left and its image at the right edge, and turns the image when
 * the selection changes. sizeThatFits and layoutSubviews use the same gap, so a button given its
 * fitting size has room for the whole title.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/Views/QVDropDownButton.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/LayerAnimation.h"

#include <algorithm>
#include <numbers>

QVDropDownButton::QVDropDownButton() : platform::Button(platform::Button::Type::Custom) {}

platform::Size QVDropDownButton::sizeThatFits(platform::Size size) const {
    const platform::Size image = imageView()->sizeThatFits(size);
    // The whole title, however narrow the button was for the one before.
    const platform::Size title = titleLabel()->sizeThatFits({0, size.height});
    // A title of 80 by 20 and an image of 12 by 8 give 98 by 20.
    return {title.width + kTitleToImageGap + image.width, std::max(title.height, image.height)};
}

void QVDropDownButton::layoutSubviews() {
    platform::Button::layoutSubviews();
    auto& image = *imageView();
    // Sizing the image may alter its frame, so the top chosen by the base layout is kept and put
    // back.
    const double top = Frame::top(image);
    image.sizeToFit();
    Frame::setTop(image, top);
    Frame::setRightForFixedWidth(image, Frame::width(*this));
    auto& title = *titleLabel();
    // At width 98 a 12 wide image starts at 86, leaving 80 for the title. The clamp stops a narrow
    // button from giving a negative width.
    title.setFrame(
        {0, 0, std::max(0.0, Frame::left(image) - kTitleToImageGap), Frame::height(*this)});
}

void QVDropDownButton::setSelected(bool selected) {
    platform::Button::setSelected(selected);
    // The base class already has the new state here, so selection works with the animation off.
    if (!imageAnimationEnabled) return;
    if (selected)
        rotateViewAnimatedFromAngleToAngle(*imageView(), 0, -std::numbers::pi);
    else
        rotateViewAnimatedFromAngleToAngle(*imageView(), -std::numbers::pi, 0);
}

void QVDropDownButton::rotateViewAnimatedFromAngleToAngle(platform::View& view, double fromAngle,
                                                          double toAngle) {
    platform::LayerAnimation rotation;
    rotation.keyPath = "transform.rotation.z";
    rotation.fromValue = fromAngle;
    rotation.toValue = toAngle;
    rotation.duration = kRotationDuration;
    rotation.removedOnCompletion = true;
    view.layer()->addAnimation(std::move(rotation), "rotation");
    // The animation is removed when it ends, so the view itself must hold the final angle or the
    // image would jump back.
    view.setTransform(platform::AffineTransform::makeRotation(toAngle));
}
