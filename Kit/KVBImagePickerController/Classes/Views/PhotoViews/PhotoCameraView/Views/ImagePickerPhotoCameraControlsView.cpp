/*
 * Builds the strip from two containers laid over each other, of which setControlsState shows one
 * at a time. Presses on the switch, shutter and retake buttons go straight to the strip's delegate
 * through handlers made in the constructor, while the flash button reports through the adapter. A
 * notification observer turns the capture buttons with the device. The strip keeps no photo or
 * camera of its own: the owner starts and stops the indicator, sets the state and says whether
 * there is a flash.
 */
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/Views/ImagePickerPhotoCameraControlsView.h"

#include "Kit/KVBImagePickerController/Classes/Categories/UIImage+KVBImagePickerBundle.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/Views/ImagePickerPhotoCameraControlsViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/Views/ImagePickerPhotoCameraFlashButton.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/Views/ImagePickerPhotoCameraFlashButtonDelegate.h"
#include "Platform/Device/Device.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/UI/ActivityIndicatorView.h"
#include "Platform/UI/Button.h"

#include <numbers>

using State = ImagePickerPhotoCameraViewState;

namespace {

// The image is set for the Normal state alone; the Custom type adds no styling of the system's
// own.
std::shared_ptr<platform::Button> iconButton(const char* image) {
    auto button = std::make_shared<platform::Button>(platform::Button::Type::Custom);
    button->setImage(KVBImagePickerBundle::kvb_imagepicker_bundledImage(image),
                     platform::ControlState::Normal);
    return button;
}

} // namespace

// The flash button's delegate, owned by the strip, which outlives it.
class ImagePickerPhotoCameraControlsView::Adapter
    : public ImagePickerPhotoCameraFlashButtonDelegate {
public:
    explicit Adapter(ImagePickerPhotoCameraControlsView& controls) : controls_(controls) {}

    void imagePickerPhotoCameraFlashButtonFlashStateChanged(
        ImagePickerPhotoCameraFlashButton&, ImagePickerPhotoCameraFlashState state) override {
        // The flash button has already moved to the new state; the strip passes it on with itself
        // as the sender, so its delegate need not know the button.
        if (auto delegate = controls_.delegate())
            delegate->imagePickerPhotoCameraControlsViewFlashStateChanged(controls_, state);
    }

private:
    ImagePickerPhotoCameraControlsView& controls_;
};

ImagePickerPhotoCameraControlsView::ImagePickerPhotoCameraControlsView()
    : adapter_(std::make_shared<Adapter>(*this)),
      cameraControlsContainerView_(std::make_shared<platform::View>()),
      previewControlsContainerView_(std::make_shared<platform::View>()),
      switchButton_(iconButton("KVBImagePickerIconCameraRotate")),
      takePhotoButton_(iconButton("KVBImagePickerIconCameraShutter")),
      takePhotoActivityIndicatorView_(std::make_shared<platform::ActivityIndicatorView>()),
      flashButton_(std::make_shared<ImagePickerPhotoCameraFlashButton>()),
      retakeButton_(iconButton("KVBImagePickerIconCameraRetake")) {
    // The handler reads the orientation from the device when it runs, not from the notification.
    // It captures the strip as a raw pointer, so the registration must not outlast the strip; its
    // handle is kept in orientationObserver_.
    orientationObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::UIDeviceOrientationDidChangeNotification, nullptr, [this](const auto&) {
            rotateControlsWithOrientation(platform::Device::currentDevice()->orientation());
        });
    addSubview(cameraControlsContainerView_);
    // Turns a delegate method into a touch handler. The inner lambda copies both the strip pointer
    // and the method pointer, so it stays valid after the constructor's local report is gone. The
    // delegate is looked up at each press, so one set or replaced after construction is the one
    // called, and without one the press does nothing.
    const auto report = [this](void (ImagePickerPhotoCameraControlsViewDelegate::*call)(
                            ImagePickerPhotoCameraControlsView&)) {
        return [this, call](const auto&) {
            if (auto delegate = this->delegate()) ((*delegate).*call)(*this);
        };
    };
    switchButton_->addTarget(adapter_, "switchButtonPressed",
                             report(&ImagePickerPhotoCameraControlsViewDelegate::
                                        imagePickerPhotoCameraControlsViewSwitchButtonPressed),
                             platform::ControlEvents::TouchUpInside);
    cameraControlsContainerView_->addSubview(switchButton_);
    takePhotoButton_->addTarget(
        adapter_, "takePhotoButtonPressed",
        report(&ImagePickerPhotoCameraControlsViewDelegate::
                   imagePickerPhotoCameraControlsViewTakePhotoButtonPreessed),
        platform::ControlEvents::TouchUpInside);
    cameraControlsContainerView_->addSubview(takePhotoButton_);
    takePhotoActivityIndicatorView_->setColor(platform::Color::whiteColor());
    cameraControlsContainerView_->addSubview(takePhotoActivityIndicatorView_);
    flashButton_->setDelegate(adapter_);
    cameraControlsContainerView_->addSubview(flashButton_);
    addSubview(previewControlsContainerView_);
    retakeButton_->addTarget(adapter_, "retakeButtonPressed",
                             report(&ImagePickerPhotoCameraControlsViewDelegate::
                                        imagePickerPhotoCameraControlsViewRetakeButtonPressed),
                             platform::ControlEvents::TouchUpInside);
    previewControlsContainerView_->addSubview(retakeButton_);
    // Hides the preview container, which has been added on top of the capture one.
    setControlsState(State::Capture);
    // The observer hears of changes only, so the way the device is already held has to be applied
    // once here.
    rotateControlsWithOrientation(platform::Device::currentDevice()->orientation());
}

// The button is handed out as a shared pointer and may outlive the strip, while the adapter refers
// to the strip by plain reference. Clearing the delegate cuts that path before the members go.
ImagePickerPhotoCameraControlsView::~ImagePickerPhotoCameraControlsView() {
    flashButton_->setDelegate({});
}

// Only visibility changes here; the indicator, the flash setting and the delegate are left alone.
void ImagePickerPhotoCameraControlsView::setControlsState(State state) {
    controlsState_ = state;
    if (state == State::Capture) {
        cameraControlsContainerView_->setHidden(false);
        previewControlsContainerView_->setHidden(true);
    } else if (state == State::Preview) {
        cameraControlsContainerView_->setHidden(true);
        previewControlsContainerView_->setHidden(false);
    }
}

void ImagePickerPhotoCameraControlsView::setFlashEnabled(bool enabled) {
    flashEnabled_ = enabled;
    flashButton_->setEnabled(enabled);
}

// Switching off the whole container blocks the shutter, the camera switch and the flash together
// while a photo is being taken. Each start needs a matching stop, or the three buttons stay dead.
void ImagePickerPhotoCameraControlsView::startAnimatingTakePhotoActivityIndicator() {
    cameraControlsContainerView_->setUserInteractionEnabled(false);
    takePhotoActivityIndicatorView_->startAnimating();
}

void ImagePickerPhotoCameraControlsView::stopAnimatingTakePhotoActivityIndicator() {
    cameraControlsContainerView_->setUserInteractionEnabled(true);
    takePhotoActivityIndicatorView_->stopAnimating();
}

void ImagePickerPhotoCameraControlsView::rotateControlsWithOrientation(
    platform::DeviceOrientation orientation) {
    double angle = 0;
    switch (orientation) {
    case platform::DeviceOrientation::PortraitUpsideDown:
        angle = std::numbers::pi;
        break;
    case platform::DeviceOrientation::LandscapeLeft:
        angle = std::numbers::pi / 2;
        break;
    case platform::DeviceOrientation::LandscapeRight:
        angle = -std::numbers::pi / 2;
        break;
    // Portrait lands here, and so does any orientation without an upright direction, such as a
    // device lying flat: the buttons go back to 0.
    default:
        break;
    }
    View::animate(kRotationDuration, [this, angle] {
        // The rotation is built from scratch and not added to the current one, so repeated calls
        // with the same orientation leave the buttons where they are.
        const auto turned = platform::AffineTransform::makeRotation(angle);
        switchButton_->setTransform(turned);
        takePhotoButton_->setTransform(turned);
        flashButton_->setTransform(turned);
    });
}

// Buttons are placed by bounds and center, not by frame, because a frame is not reliable on a view
// with a rotation transform. In a strip 320 wide and 116 high, the centers lie at x 80, 160 and
// 240, all at y 58, and the shutter is 116 - 10 = 106 on each side.
void ImagePickerPhotoCameraControlsView::layoutSubviews() {
    cameraControlsContainerView_->setFrame(bounds());
    previewControlsContainerView_->setFrame(bounds());
    const double width = cameraControlsContainerView_->bounds().width();
    const double height = cameraControlsContainerView_->bounds().height();
    switchButton_->setBounds({0, 0, kButtonSide, kButtonSide});
    switchButton_->setCenter({width / 4, height / 2});
    takePhotoButton_->setBounds({0, 0, height - 10, height - 10});
    takePhotoButton_->setCenter({width / 2, height / 2});
    takePhotoActivityIndicatorView_->sizeToFit();
    // The indicator sits in the middle of the shutter, so the shutter must be placed first.
    takePhotoActivityIndicatorView_->setCenter(takePhotoButton_->center());
    flashButton_->setBounds(switchButton_->bounds());
    flashButton_->setCenter({3 * width / 4, height / 2});
    retakeButton_->setBounds({0, 0, kButtonSide, kButtonSide});
    const platform::Rect preview = previewControlsContainerView_->bounds();
    retakeButton_->setCenter({preview.midX(), preview.midY()});
}
