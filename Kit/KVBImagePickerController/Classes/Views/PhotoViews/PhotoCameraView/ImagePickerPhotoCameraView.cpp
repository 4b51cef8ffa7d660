/*
 * Ties the live camera view, crop view, mask and controls strip into one page with two states. A
 * shutter press travels from the strip through the adapter to takePhoto, whose result is stored,
 * handed to the crop view and shown by setState; a retake press goes back through setState, which
 * drops the photo. The adapter holds a plain reference to the page, while the pending permission
 * and capture callbacks hold weak pointers. Pages come from create, because asking for permission
 * needs a finished shared pointer.
 */
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/ImagePickerPhotoCameraView.h"

#include "Kit/KVBImagePickerController/Classes/Views/InfoView/ImagePickerInfoView.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerCropView.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerCropViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerMaskView.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerPhotoCameraOutputView.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerPhotoCameraOutputViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/ImagePickerPhotoCameraViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/Views/ImagePickerPhotoCameraControlsView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/Views/ImagePickerPhotoCameraControlsViewDelegate.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Label.h"

using Position = platform::CaptureDevicePosition;

namespace {

constexpr double kMaskInset = 5;
constexpr platform::Color kMaskColor = platform::Color::fromWhite(1, 0.9);

} // namespace

// The delegate of the page's strip, crop view and camera view, owned by the page.
class ImagePickerPhotoCameraView::Adapter : public ImagePickerPhotoCameraControlsViewDelegate,
                                            public KVBImagePickerCropViewDelegate,
                                            public KVBImagePickerPhotoCameraOutputViewDelegate {
public:
    explicit Adapter(ImagePickerPhotoCameraView& page) : page_(page) {}

    void imagePickerPhotoCameraControlsViewSwitchButtonPressed(
        ImagePickerPhotoCameraControlsView&) override {
        auto& camera = *page_.cameraOutputView_;
        const Position position = camera.photoCameraPosition();
        // Back and Front swap; any other position is passed on as Unspecified, so a press does not
        // pick a side by itself.
        camera.setPhotoCameraPosition(position == Position::Back    ? Position::Front
                                      : position == Position::Front ? Position::Back
                                                                    : Position::Unspecified);
    }
    void imagePickerPhotoCameraControlsViewTakePhotoButtonPreessed(
        ImagePickerPhotoCameraControlsView&) override {
        page_.takePhoto();
    }
    void imagePickerPhotoCameraControlsViewFlashStateChanged(
        ImagePickerPhotoCameraControlsView&, ImagePickerPhotoCameraFlashState state) override {
        using Flash = ImagePickerPhotoCameraFlashState;
        // Any state other than Auto or On turns the flash off.
        page_.cameraOutputView_->setFlashMode(
            state == Flash::Auto ? platform::CaptureFlashMode::Auto
            : state == Flash::On ? platform::CaptureFlashMode::On
                                 : platform::CaptureFlashMode::Off);
    }
    void imagePickerPhotoCameraControlsViewRetakeButtonPressed(
        ImagePickerPhotoCameraControlsView&) override {
        page_.setState(State::Capture);
    }
    void cropViewDidChangeVisibleRect(KVBImagePickerCropView& cropView,
                                      const platform::Rect&) override {
        // The rectangle passed in is ignored; the page keeps the crop view's own cropRect, which
        // it later hands out through cropRect().
        page_.cropRect_ = cropView.cropRect();
    }
    void photoCameraViewFlashEnabled(KVBImagePickerPhotoCameraOutputView&,
                                     bool flashEnabled) override {
        page_.controlsView_->setFlashEnabled(flashEnabled);
    }

private:
    ImagePickerPhotoCameraView& page_;
};

std::shared_ptr<ImagePickerPhotoCameraView> ImagePickerPhotoCameraView::create() {
    auto page = std::make_shared<ImagePickerPhotoCameraView>();
    // Not done in the constructor: askForAccess needs a shared pointer to the page, which exists
    // only after make_shared has returned.
    page->askForAccess();
    return page;
}

// Subviews are added from back to front: crop view, camera, mask, strip, information view. The
// last one therefore covers the others while it is shown.
ImagePickerPhotoCameraView::ImagePickerPhotoCameraView()
    : adapter_(std::make_shared<Adapter>(*this)),
      cropView_(std::make_shared<KVBImagePickerCropView>()),
      cameraOutputView_(std::make_shared<KVBImagePickerPhotoCameraOutputView>()),
      maskView_(std::make_shared<KVBImagePickerMaskView>()),
      controlsView_(std::make_shared<ImagePickerPhotoCameraControlsView>()),
      infoView_(std::make_shared<ImagePickerInfoView>()) {
    cropView_->setDelegate(adapter_);
    cropView_->setBackgroundColor(platform::Color::blackColor());
    addSubview(cropView_);
    // Set before startSession, so a flash report made while the session starts can already reach
    // the strip, which the initializer list has built.
    cameraOutputView_->setDelegate(adapter_);
    cameraOutputView_->startSession();
    addSubview(cameraOutputView_);
    maskView_->setMaskInsets({kMaskInset, kMaskInset, kMaskInset, kMaskInset});
    maskView_->setMaskColor(kMaskColor);
    maskView_->setBlendMode(KVBImagePickerMaskView::kBlendModeDestinationOut);
    // The mask lies over the crop view with the same frame, so it must let touches through for the
    // crop view to get them.
    maskView_->setUserInteractionEnabled(false);
    addSubview(maskView_);
    controlsView_->setBackgroundColor(platform::Color::whiteColor());
    controlsView_->setDelegate(adapter_);
    addSubview(controlsView_);
    infoView_->setTitle(QVLocalizedString("App does not have access to your camera."));
    // Covers the page until the permission answer arrives. No delegate can be set yet, so nobody
    // is told.
    setInfoViewEnabled(true);
    addSubview(infoView_);
    setState(State::Capture);
}

ImagePickerPhotoCameraView::~ImagePickerPhotoCameraView() {
    // Members are destroyed in reverse order, so controlsView_ goes before cameraOutputView_ while
    // the adapter still lives. Clearing the delegate first keeps a late flash report from reaching
    // a strip that is gone.
    cameraOutputView_->setDelegate({});
}

void ImagePickerPhotoCameraView::askForAccess() {
    std::weak_ptr<ImagePickerPhotoCameraView> weak =
        std::static_pointer_cast<ImagePickerPhotoCameraView>(sharedView());
    KVBImagePickerPhotoCameraOutputView::requestAccessWithCompletionBlock([weak](bool granted) {
        // If the page is gone by the time the answer comes, the answer is dropped.
        if (auto self = weak.lock()) self->setInfoViewEnabled(!granted);
    });
}

void ImagePickerPhotoCameraView::takePhoto() {
    // This also blocks the strip's capture buttons, so a second press cannot start another capture
    // meanwhile.
    controlsView_->startAnimatingTakePhotoActivityIndicator();
    std::weak_ptr<ImagePickerPhotoCameraView> weak =
        std::static_pointer_cast<ImagePickerPhotoCameraView>(sharedView());
    cameraOutputView_->takePhotoWithCompletionBlock([weak](auto photo, auto) {
        auto self = weak.lock();
        if (!self) return;
        // Stopped before the photo is checked, so a failed capture gives the buttons back too.
        self->controlsView_->stopAnimatingTakePhotoActivityIndicator();
        // A failed capture leaves the live picture.
        if (!photo) return;
        // Stored before setState, so a delegate told of Preview can already read the photo through
        // image().
        self->image_ = photo;
        self->cropView_->setImage(photo);
        self->setState(State::Preview);
    });
}

// Runs in full even when the state is unchanged. The delegate is called last, when the views and
// the strip already match the new state.
void ImagePickerPhotoCameraView::setState(State state) {
    state_ = state;
    if (state == State::Capture) {
        cameraOutputView_->setHidden(false);
        cropView_->setHidden(true);
        image_.reset();
    } else if (state == State::Preview) {
        cameraOutputView_->setHidden(true);
        cropView_->setHidden(false);
    }
    controlsView_->setControlsState(state);
    if (auto delegate = this->delegate())
        delegate->imagePickerPhotoCameraViewStateChanged(*this, state);
}

void ImagePickerPhotoCameraView::fetchOriginalImageWithCompletionBlock(ImageBlock block) {
    // The block runs before this method returns and gets whatever image_ holds, which is an empty
    // optional in Capture.
    if (block) block(image_);
}

// The label is built on the first call and reused. It starts with the current information view
// flag, and setInfoViewEnabled keeps it in step from then on.
std::shared_ptr<platform::View> ImagePickerPhotoCameraView::titleView() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<platform::Label>();
        titleLabel_->setText(title());
        titleLabel_->setHidden(infoViewEnabled_);
    }
    titleLabel_->sizeToFit();
    return titleLabel_;
}

void ImagePickerPhotoCameraView::setInfoViewEnabled(bool enabled) {
    infoViewEnabled_ = enabled;
    infoView_->setHidden(!enabled);
    if (titleLabel_) titleLabel_->setHidden(enabled);
    if (auto delegate = this->delegate())
        delegate->imagePickerPhotoViewInfoViewEnabled(*this, enabled);
}

void ImagePickerPhotoCameraView::setBottomInset(double inset) {
    bottomInset_ = inset;
    infoView_->setVerticalContentOffset(-inset);
    setNeedsLayout();
}

void ImagePickerPhotoCameraView::setShowMask(bool show) {
    showMask_ = show;
    maskView_->setHidden(!show);
}

// The picture is a square as wide as the page and the strip takes the rest above the inset. With
// 320 by 480 and an inset of 44, the square ends at 320 and the strip is 480 - 320 - 44 = 116
// high.
void ImagePickerPhotoCameraView::layoutSubviews() {
    const platform::Rect area = bounds();
    cameraOutputView_->setFrame({0, 0, area.width(), area.width()});
    cropView_->setFrame(cameraOutputView_->frame());
    maskView_->setFrame(cameraOutputView_->frame());
    const double top = cameraOutputView_->frame().maxY();
    controlsView_->setFrame({0, top, area.width(), area.height() - top - bottomInset_});
    infoView_->setFrame(area);
}
