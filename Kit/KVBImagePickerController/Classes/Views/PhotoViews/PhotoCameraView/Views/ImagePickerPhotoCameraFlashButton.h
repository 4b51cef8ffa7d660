#pragma once

#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/ImagePickerPhotoCameraTypes.h"
#include "Platform/UI/Control.h"

#include <memory>
#include <vector>

namespace platform {
class ImageView;
class Label;
} // namespace platform

class ImagePickerPhotoCameraFlashButtonDelegate;

// The flash icon with its state's word ("Off", "Auto", "On"); each press moves on to the next
// state, round. Dimmed while pressed, faded and deaf while disabled. Main thread only.
class ImagePickerPhotoCameraFlashButton : public platform::Control {
public:
    ImagePickerPhotoCameraFlashButton();

    std::shared_ptr<ImagePickerPhotoCameraFlashButtonDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<ImagePickerPhotoCameraFlashButtonDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    ImagePickerPhotoCameraFlashState flashState() const { return flashState_; }
    void setFlashState(ImagePickerPhotoCameraFlashState state);
    // The cycle, in order.
    const std::vector<ImagePickerPhotoCameraFlashState>& flashStates() const {
        return flashStates_;
    }
    const std::shared_ptr<platform::View>& contentView() const { return contentView_; }
    const std::shared_ptr<platform::Label>& label() const { return label_; }
    const std::shared_ptr<platform::ImageView>& imageView() const { return imageView_; }

    void pressed();
    void setHighlighted(bool highlighted) override;
    void setEnabled(bool enabled) override;
    void layoutSubviews() override;

private:
    std::weak_ptr<ImagePickerPhotoCameraFlashButtonDelegate> delegate_;
    ImagePickerPhotoCameraFlashState flashState_ = ImagePickerPhotoCameraFlashState::Off;
    std::vector<ImagePickerPhotoCameraFlashState> flashStates_;
    std::shared_ptr<platform::View> contentView_;
    std::shared_ptr<platform::Label> label_;
    std::shared_ptr<platform::ImageView> imageView_;
};
