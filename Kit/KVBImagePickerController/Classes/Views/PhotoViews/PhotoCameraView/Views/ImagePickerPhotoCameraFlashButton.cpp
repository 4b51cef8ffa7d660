/*
 * A button that steps through the flash states and shows the current one as a word beside an icon.
 * A press picks the next state, updates the label and then tells the delegate; setFlashState alone
 * updates the label without telling anyone. Icon and label share a content view that is centered
 * in the button and dimmed as one.
 */
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/Views/ImagePickerPhotoCameraFlashButton.h"

#include "Kit/KVBImagePickerController/Classes/Categories/UIImage+KVBImagePickerBundle.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/Views/ImagePickerPhotoCameraFlashButtonDelegate.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

#include <algorithm>

using FlashState = ImagePickerPhotoCameraFlashState;

ImagePickerPhotoCameraFlashButton::ImagePickerPhotoCameraFlashButton()
    : flashStates_{FlashState::Off, FlashState::Auto, FlashState::On},
      contentView_(std::make_shared<platform::View>()), label_(std::make_shared<platform::Label>()),
      imageView_(std::make_shared<platform::ImageView>(
          KVBImagePickerBundle::kvb_imagepicker_bundledImage("KVBImagePickerIconCameraFlash"))) {
    addSubview(contentView_);
    label_->setTextColor(platform::Color::fromWhite(2.0 / 3));
    label_->setFont(platform::Font::systemFontOfSize(10));
    contentView_->addSubview(label_);
    contentView_->addSubview(imageView_);
    setFlashState(FlashState::Off);
    // Lets touches fall through to the button itself, which handles the press.
    contentView_->setUserInteractionEnabled(false);
    addTarget(
        contentView_, "pressed", [this](const auto&) { pressed(); },
        platform::ControlEvents::TouchUpInside);
}

void ImagePickerPhotoCameraFlashButton::setFlashState(FlashState state) {
    flashState_ = state;
    switch (state) {
    case FlashState::Off:
        label_->setText(QVLocalizedString("Off"));
        break;
    case FlashState::Auto:
        label_->setText(QVLocalizedString("Auto"));
        break;
    case FlashState::On:
        label_->setText(QVLocalizedString("On"));
        break;
    }
    // The words differ in width, so the content must be measured and centered again.
    setNeedsLayout();
}

void ImagePickerPhotoCameraFlashButton::pressed() {
    auto position = std::find(flashStates_.begin(), flashStates_.end(), flashState_);
    // Wraps around at the end: from On, at index 2, (2 + 1) % 3 gives 0, which is Off. A state not
    // in the list also restarts at the first.
    const size_t next = position == flashStates_.end()
                            ? 0
                            : (position - flashStates_.begin() + 1) % flashStates_.size();
    setFlashState(flashStates_[next]);
    if (auto delegate = this->delegate())
        delegate->imagePickerPhotoCameraFlashButtonFlashStateChanged(*this, flashState_);
}

void ImagePickerPhotoCameraFlashButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    contentView_->setAlpha(highlighted ? 0.5 : 1.0);
}

void ImagePickerPhotoCameraFlashButton::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    // A disabled button takes no touches, so the state cannot be stepped without a flash.
    setUserInteractionEnabled(enabled);
    contentView_->setAlpha(enabled ? 1.0 : 0.3);
}

void ImagePickerPhotoCameraFlashButton::layoutSubviews() {
    imageView_->sizeToFit();
    imageView_->setFrame({0, 0, imageView_->bounds().width(), imageView_->bounds().height()});
    label_->sizeToFit();
    const platform::Rect icon = imageView_->frame();
    const platform::Size text = label_->bounds().size;
    // The label stands right of the icon with their bottoms level. For an icon of 20 by 30 and
    // text of 24 by 12 it starts at x 20, y 18, and the content becomes 44 by 30.
    label_->setFrame({icon.maxX(), icon.height() - text.height, text.width, text.height});
    contentView_->setBounds({0, 0, label_->frame().maxX(), icon.height()});
    contentView_->setCenter({bounds().midX(), bounds().midY()});
}
