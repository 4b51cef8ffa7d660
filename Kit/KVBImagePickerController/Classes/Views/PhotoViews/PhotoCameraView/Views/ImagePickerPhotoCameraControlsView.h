/*
 * Declares the strip of buttons that the camera page drives from outside. The owner sets the
 * state, the flash availability and the indicator; presses come back through a weakly held
 * delegate. The state setter does not call the delegate, so a page can set it from its own
 * handlers without a loop.
 */
#pragma once

#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/ImagePickerPhotoCameraTypes.h"
#include "Platform/Device/DeviceOrientation.h"
#include "Platform/UI/View.h"

#include <memory>

namespace platform {
class ActivityIndicatorView;
class Button;
class NotificationObserver;
} // namespace platform

class ImagePickerPhotoCameraControlsViewDelegate;
class ImagePickerPhotoCameraFlashButton;

// The strip under the camera page's picture: while capturing, the camera switch, the shutter (with
// its activity indicator) and the flash; in preview, the retake button alone. The three capture
// buttons turn with the device in 0.3 s. Main thread only.
class ImagePickerPhotoCameraControlsView : public platform::View {
public:
    static constexpr double kButtonSide = 50;
    // In seconds, for one turn of the capture buttons.
    static constexpr double kRotationDuration = 0.3;

    // Starts in Capture, already turned to the device's current orientation.
    ImagePickerPhotoCameraControlsView();
    ~ImagePickerPhotoCameraControlsView() override;

    std::shared_ptr<ImagePickerPhotoCameraControlsViewDelegate> delegate() const {
        return delegate_.lock();
    }
    // Held weakly: the caller must keep the delegate alive, and presses are ignored once it is
    // gone.
    void setDelegate(std::weak_ptr<ImagePickerPhotoCameraControlsViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    ImagePickerPhotoCameraViewState controlsState() const { return controlsState_; }
    void setControlsState(ImagePickerPhotoCameraViewState state);
    bool flashEnabled() const { return flashEnabled_; }
    // Governs the flash button alone; the chosen flash state is not changed.
    void setFlashEnabled(bool enabled);
    // Also takes touches away from the capture controls until the matching stop call.
    void startAnimatingTakePhotoActivityIndicator();
    void stopAnimatingTakePhotoActivityIndicator();
    // Applies an absolute angle, so the order of earlier orientations does not matter.
    void rotateControlsWithOrientation(platform::DeviceOrientation orientation);

    // The views below are shared, so a caller that keeps one may hold it longer than the strip
    // lives.
    const std::shared_ptr<platform::View>& cameraControlsContainerView() const {
        return cameraControlsContainerView_;
    }
    const std::shared_ptr<platform::View>& previewControlsContainerView() const {
        return previewControlsContainerView_;
    }
    const std::shared_ptr<platform::Button>& switchButton() const { return switchButton_; }
    const std::shared_ptr<platform::Button>& takePhotoButton() const { return takePhotoButton_; }
    const std::shared_ptr<platform::Button>& retakeButton() const { return retakeButton_; }
    const std::shared_ptr<platform::ActivityIndicatorView>& takePhotoActivityIndicatorView() const {
        return takePhotoActivityIndicatorView_;
    }
    const std::shared_ptr<ImagePickerPhotoCameraFlashButton>& flashButton() const {
        return flashButton_;
    }

    void layoutSubviews() override;

private:
    class Adapter;

    std::weak_ptr<ImagePickerPhotoCameraControlsViewDelegate> delegate_;
    ImagePickerPhotoCameraViewState controlsState_ = ImagePickerPhotoCameraViewState::Capture;
    bool flashEnabled_ = false;
    // Declared before the views, so it is built first and destroyed after them.
    std::shared_ptr<Adapter> adapter_;
    std::shared_ptr<platform::View> cameraControlsContainerView_;
    std::shared_ptr<platform::View> previewControlsContainerView_;
    std::shared_ptr<platform::Button> switchButton_;
    std::shared_ptr<platform::Button> takePhotoButton_;
    std::shared_ptr<platform::ActivityIndicatorView> takePhotoActivityIndicatorView_;
    std::shared_ptr<ImagePickerPhotoCameraFlashButton> flashButton_;
    std::shared_ptr<platform::Button> retakeButton_;
    // Keeps the orientation registration, whose handler points back at this strip.
    std::shared_ptr<platform::NotificationObserver> orientationObserver_;
};
