/*
 * Lays out a label and an arrow as one centred group and toggles a selected state on tap. A tap
 * recognizer made in create() leads to onTap, which flips the state through setSelected, where the
 * arrow's turn starts, and then tells the delegate. Setting the state from code turns the arrow
 * too but leaves the delegate untold.
 */
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerDropDownButton.h"

#include "Kit/KVBImagePickerController/Classes/Categories/UIImage+KVBImagePickerBundle.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerDropDownButtonDelegate.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/LayerAnimation.h"
#include "Platform/UI/TapGestureRecognizer.h"

#include <algorithm>
#include <numbers>

KVBImagePickerDropDownButton::KVBImagePickerDropDownButton()
    : containerView_(std::make_shared<platform::View>()),
      label_(std::make_shared<platform::Label>()),
      imageView_(std::make_shared<platform::ImageView>(
          KVBImagePickerBundle::kvb_imagepicker_bundledImage("KVBImagePickerIconDropDown"))) {
    addSubview(containerView_);
    label_->setTextAlignment(platform::TextAlignment::Right);
    containerView_->addSubview(label_);
    containerView_->addSubview(imageView_);
}

std::shared_ptr<KVBImagePickerDropDownButton> KVBImagePickerDropDownButton::create() {
    auto button = std::make_shared<KVBImagePickerDropDownButton>();
    auto tap = std::make_shared<platform::TapGestureRecognizer>();
    KVBImagePickerDropDownButton* target = button.get();
    // The action holds a plain pointer: a shared one would let the button keep itself alive
    // through its own recognizer.
    tap->addTarget(button->containerView_, "onTap", [target](const auto&) { target->onTap(); });
    button->addGestureRecognizer(tap);
    return button;
}

void KVBImagePickerDropDownButton::setSelected(bool selected) {
    selected_ = selected;
    const double turned = -std::numbers::pi;
    // The start angle comes from the new state, not from where the arrow stands: deselecting runs
    // from -pi to 0 even if the arrow was already at 0.
    rotateViewAnimatedWithDurationFromAngleToAngle(*imageView_, animationDuration,
                                                   selected ? 0 : turned, selected ? turned : 0);
}

void KVBImagePickerDropDownButton::onTap() {
    // Keeps the button alive until the end of the call, even if the delegate drops the last other
    // reference to it.
    auto self = sharedView();
    setSelected(!selected_);
    if (auto delegate = this->delegate()) delegate->dropDownButtonPressed(*this);
}

platform::Size KVBImagePickerDropDownButton::sizeThatFits(platform::Size) const {
    const platform::Size text = label_->sizeThatFits({0, 0});
    const platform::Size arrow = imageView_->sizeThatFits({0, 0});
    // The offered size is ignored. Text of 80 by 20 with an arrow of 10 by 6 gives 94 by 20.
    return {text.width + arrow.width + kSpacing, std::max(text.height, arrow.height)};
}

void KVBImagePickerDropDownButton::layoutSubviews() {
    label_->sizeToFit();
    // The arrow is placed by bounds and centre, not by frame, because it may carry the half-turn
    // transform.
    imageView_->setBounds({platform::Point::zero(), imageView_->sizeThatFits({0, 0})});
    const double labelWidth = label_->bounds().width();
    const double arrowWidth = imageView_->bounds().width();
    const platform::Rect area = bounds();
    containerView_->setBounds({0, 0, labelWidth + arrowWidth + kSpacing, area.height()});
    // In a button 200 wide, a label of 80 and an arrow of 10 make a container of 94 that starts at
    // 53. Inside it the label takes 0 to 80 and the arrow, centred at 89, takes 84 to 94.
    containerView_->setCenter({area.midX(), area.midY()});
    const double height = containerView_->bounds().height();
    label_->setFrame({0, 0, labelWidth, height});
    imageView_->setCenter({containerView_->bounds().width() - arrowWidth / 2, height / 2});
}

std::string KVBImagePickerDropDownButton::describe() const {
    return View::describe() + (selected_ ? " selected" : "");
}

void KVBImagePickerDropDownButton::rotateViewAnimatedWithDurationFromAngleToAngle(
    platform::View& view, double duration, double fromAngle, double toAngle) {
    platform::LayerAnimation rotation;
    rotation.keyPath = "transform.rotation.z";
    rotation.fromValue = fromAngle;
    rotation.toValue = toAngle;
    rotation.duration = duration;
    rotation.removedOnCompletion = true;
    view.layer()->addAnimation(std::move(rotation), "rotation");
    // Sets the lasting angle, since the animation removes itself when done and the view would
    // otherwise fall back to its earlier transform. Rotations by -pi and pi are the same
    // transform, so the direction of the turn comes from the animation's two values.
    view.setTransform(platform::AffineTransform::makeRotation(toAngle));
}
