#pragma once

#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/ImagePickerPhotoViewAttributes.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/ImagePickerPhotoCameraTypes.h"
#include "Platform/UI/View.h"

#include <memory>
#include <optional>

namespace platform {
class Label;
} // namespace platform

class ImagePickerInfoView;
class ImagePickerPhotoCameraControlsView;
class ImagePickerPhotoCameraViewDelegate;
class KVBImagePickerCropView;
class KVBImagePickerMaskView;
class KVBImagePickerPhotoCameraOutputView;

// The camera page of the photo picker: a square live picture with the controls below; the shutter
// takes a photo, which then shows in the crop area under the optional round mask with a retake
// button, until retaken. Without camera permission the information view covers it. Main thread
// only.
class ImagePickerPhotoCameraView : public platform::View, public ImagePickerPhotoViewAttributes {
public:
    using State = ImagePickerPhotoCameraViewState;

    // Builds the page, starts the camera and asks for permission.
    static std::shared_ptr<ImagePickerPhotoCameraView> create();
    // For make_shared only.
    ImagePickerPhotoCameraView();
    ~ImagePickerPhotoCameraView() override;

    std::shared_ptr<ImagePickerPhotoCameraViewDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<ImagePickerPhotoCameraViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    State state() const { return state_; }
    // Entering Capture drops the photo.
    void setState(State state);
    void setInfoViewEnabled(bool enabled);

    const std::shared_ptr<KVBImagePickerPhotoCameraOutputView>& cameraOutputView() const {
        return cameraOutputView_;
    }
    const std::shared_ptr<KVBImagePickerCropView>& cropView() const { return cropView_; }
    const std::shared_ptr<KVBImagePickerMaskView>& maskView() const { return maskView_; }
    const std::shared_ptr<ImagePickerPhotoCameraControlsView>& controlsView() const {
        return controlsView_;
    }
    const std::shared_ptr<ImagePickerInfoView>& infoView() const { return infoView_; }

    void fetchOriginalImageWithCompletionBlock(ImageBlock block) override;
    std::string title() const override { return "Camera"; }
    std::shared_ptr<platform::View> titleView() override;
    std::optional<platform::Image> image() const override { return image_; }
    std::optional<platform::Rect> cropRect() const override { return cropRect_; }
    bool translucentTabBar() const override { return false; }
    bool infoViewEnabled() const override { return infoViewEnabled_; }
    double bottomInset() const override { return bottomInset_; }
    void setBottomInset(double inset) override;
    bool showMask() const override { return showMask_; }
    void setShowMask(bool show) override;

    void layoutSubviews() override;

private:
    class Adapter;

    void askForAccess();
    void takePhoto();

    std::weak_ptr<ImagePickerPhotoCameraViewDelegate> delegate_;
    State state_ = State::Capture;
    std::optional<platform::Image> image_;
    std::optional<platform::Rect> cropRect_;
    bool infoViewEnabled_ = false;
    double bottomInset_ = 0;
    bool showMask_ = true;
    std::shared_ptr<Adapter> adapter_;
    std::shared_ptr<KVBImagePickerCropView> cropView_;
    std::shared_ptr<KVBImagePickerPhotoCameraOutputView> cameraOutputView_;
    std::shared_ptr<KVBImagePickerMaskView> maskView_;
    std::shared_ptr<ImagePickerPhotoCameraControlsView> controlsView_;
    std::shared_ptr<ImagePickerInfoView> infoView_;
    std::shared_ptr<platform::Label> titleLabel_;
};
