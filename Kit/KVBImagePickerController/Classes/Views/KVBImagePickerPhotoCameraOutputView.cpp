/*
 * Runs a camera session with a live preview, switches between cameras, sets the flash and takes
 * photos. startSession has to come first: it builds the session, input and preview layer that the
 * other methods use, and a capture without it answers with an error. The view's fields are read
 * and written on the main thread; slow work runs on other queues with copies of what it needs, and
 * its results come back through the main queue. Those callbacks hold the view weakly, so it may go
 * away while they are pending.
 */
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerPhotoCameraOutputView.h"

#include "Kit/KVBImagePickerController/Classes/Categories/UIImage+KVBImagePickerResize.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerPhotoCameraOutputViewDelegate.h"
#include "Platform/Device/Camera.h"
#include "Platform/Device/CaptureSession.h"
#include "Platform/Device/CaptureVideoPreviewLayer.h"
#include "Platform/Device/Device.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UI/Layer.h"

#include <cstdio>

using platform::DeviceOrientation;
using platform::ImageOrientation;

namespace {

// Reported when a capture gives no error but also no usable image: either no data or data that
// does not decode.
constexpr int64_t kUndecodableCapture = -11800;

// What the platform writes for a camera error: its description.
void log(const QVError& error) {
    std::fprintf(stderr, "%s\n", error.localizedDescription().c_str());
}

} // namespace

KVBImagePickerPhotoCameraOutputView::KVBImagePickerPhotoCameraOutputView()
    : contentView_(std::make_shared<platform::View>()) {
    addSubview(contentView_);
}

KVBImagePickerPhotoCameraOutputView::~KVBImagePickerPhotoCameraOutputView() {
    if (session_) session_->stopRunning();
}

// Each call makes a new session and adds another preview layer. With no camera the error is logged
// and the session still starts, without an input.
void KVBImagePickerPhotoCameraOutputView::startSession() {
    session_ = std::make_shared<platform::CaptureSession>();
    setCaptureDevice(deviceWithPosition(photoCameraPosition_));
    if (captureDevice_) {
        session_->addInput(captureDevice_);
        deviceInput_ = captureDevice_;
    } else {
        log({platform::CaptureSession::kErrorDomain,
             platform::CaptureSession::kNoInputError,
             {{kQVLocalizedDescriptionKey, "No camera is available"}}});
    }
    previewLayer_ = std::make_shared<platform::CaptureVideoPreviewLayer>(session_);
    contentView_->layer()->addSublayer(previewLayer_);
    session_->startRunning();
    // The new preview layer gets its frame in layoutSubviews.
    setNeedsLayout();
}

std::shared_ptr<platform::CaptureDevice>
KVBImagePickerPhotoCameraOutputView::deviceWithPosition(Position position) {
    const auto devices = platform::Camera::shared().videoDevices();
    for (const auto& device : devices) {
        if (device->position() == position) return device;
    }
    // Falls back to the first camera when none has the wanted position; null means there is no
    // camera.
    return devices.empty() ? nullptr : devices.front();
}

void KVBImagePickerPhotoCameraOutputView::setCaptureDevice(
    std::shared_ptr<platform::CaptureDevice> device) {
    captureDevice_ = std::move(device);
    // Also told when the device is null, in which case the flash counts as unavailable.
    if (auto delegate = this->delegate())
        delegate->photoCameraViewFlashEnabled(*this, captureDevice_ && captureDevice_->hasFlash());
}

// Fades the preview out, swaps the session's input on a background queue, then fades back in from
// the main queue. Asking for the current position does nothing.
void KVBImagePickerPhotoCameraOutputView::setPhotoCameraPosition(Position position) {
    if (position == photoCameraPosition_) return;
    photoCameraPosition_ = position;
    setCaptureDevice(deviceWithPosition(position));
    auto input = captureDevice_;
    if (!input)
        log({platform::CaptureSession::kErrorDomain,
             platform::CaptureSession::kNoInputError,
             {{kQVLocalizedDescriptionKey, "No camera is available"}}});
    std::weak_ptr<KVBImagePickerPhotoCameraOutputView> weak =
        std::static_pointer_cast<KVBImagePickerPhotoCameraOutputView>(sharedView());
    auto session = session_;
    // Session and input are copied here so that the background block does not touch the view's
    // fields.
    auto current = deviceInput_;
    View::animate(
        kFadeDuration, 0, platform::AnimationOptions::None, [this] { contentView_->setAlpha(0); },
        [weak, session, current, input](bool) {
            platform::DispatchQueue::global(platform::QueuePriority::High)->async([=] {
                auto kept = current;
                if (session) {
                    // Begin and commit make the removal and the addition take effect as one
                    // change.
                    session->beginConfiguration();
                    session->removeInput(current);
                    // Asked after the old input is out, so that it does not count against the new
                    // one. If the session refuses, the old input goes back in.
                    if (session->canAddInput(input)) kept = input;
                    session->addInput(kept);
                    session->commitConfiguration();
                }
                platform::DispatchQueue::main()->async([weak, kept] {
                    auto self = weak.lock();
                    if (!self) return;
                    // Records the input that was really added, which the next switch will have to
                    // remove.
                    self->deviceInput_ = kept;
                    View::animate(kFadeDuration, kFadeInDelay, platform::AnimationOptions::None,
                                  [self] { self->contentView_->setAlpha(1); });
                });
            });
        });
}

void KVBImagePickerPhotoCameraOutputView::setFlashMode(platform::CaptureFlashMode mode) {
    if (!captureDevice_ || !captureDevice_->hasFlash()) return;
    flashMode_ = mode;
    // The device must be locked while its flash mode changes. A returned error means no lock was
    // taken, so there is nothing to unlock.
    if (auto failure = captureDevice_->lockForConfiguration()) {
        log(*failure);
        return;
    }
    captureDevice_->setFlashMode(mode);
    captureDevice_->unlockForConfiguration();
}

platform::ImageOrientation
KVBImagePickerPhotoCameraOutputView::imageOrientationWithDeviceOrientation(
    DeviceOrientation orientation) {
    switch (orientation) {
    case DeviceOrientation::PortraitUpsideDown:
        return ImageOrientation::Left;
    case DeviceOrientation::LandscapeLeft:
        return ImageOrientation::Up;
    case DeviceOrientation::LandscapeRight:
        return ImageOrientation::Down;
    default:
        // Portrait, and also face up, face down or unknown, count as an upright device.
        return ImageOrientation::Right;
    }
}

platform::Image KVBImagePickerPhotoCameraOutputView::rotatedImage(const platform::Image& image,
                                                                  DeviceOrientation orientation,
                                                                  Position position) {
    // The front camera faces the other way, so the two landscape cases swap: LandscapeLeft gives
    // Down here, but Up for the back camera. Both portrait cases stay as they are.
    if (position == Position::Front) {
        if (orientation == DeviceOrientation::LandscapeLeft)
            orientation = DeviceOrientation::LandscapeRight;
        else if (orientation == DeviceOrientation::LandscapeRight)
            orientation = DeviceOrientation::LandscapeLeft;
    }
    return image.withOrientation(imageOrientationWithDeviceOrientation(orientation));
}

// The block gets either an image or an error, never both. Without a session it is called before
// this method returns.
void KVBImagePickerPhotoCameraOutputView::captureStillImageWithCompletionBlock(PhotoBlock block) {
    if (!session_) {
        if (block)
            block(std::nullopt, QVError{platform::CaptureSession::kErrorDomain,
                                        platform::CaptureSession::kNoInputError,
                                        {}});
        return;
    }
    // Read here, on the main thread: the capture answers on its own queue.
    const DeviceOrientation orientation = platform::Device::currentDevice()->orientation();
    // Copied as well, so that switching cameras during the capture does not change how this photo
    // is turned.
    const Position position = photoCameraPosition_;
    session_->captureStillImageAsynchronously([block = std::move(block), orientation,
                                               position](auto jpegData, auto error) {
        if (!block) return;
        if (error) return block(std::nullopt, error);
        auto image = jpegData ? platform::Image::decode(*jpegData) : std::nullopt;
        if (!image)
            return block(std::nullopt,
                         QVError{platform::CaptureSession::kErrorDomain, kUndecodableCapture, {}});
        block(rotatedImage(*image, orientation, position), std::nullopt);
    });
}

void KVBImagePickerPhotoCameraOutputView::setPreviewEnabled(bool enabled) {
    if (previewLayer_) previewLayer_->setConnectionEnabled(enabled);
}

// Holds the preview while the photo is taken and restores it on success and failure alike, before
// the block runs. The block is called on the main queue even if the view is gone by then. The view
// must be owned by a shared pointer.
void KVBImagePickerPhotoCameraOutputView::takePhotoWithCompletionBlock(PhotoBlock block) {
    setPreviewEnabled(false);
    std::weak_ptr<KVBImagePickerPhotoCameraOutputView> weak =
        std::static_pointer_cast<KVBImagePickerPhotoCameraOutputView>(sharedView());
    captureStillImageWithCompletionBlock([weak, block = std::move(block)](auto image, auto error) {
        platform::DispatchQueue::main()->async([weak, block, image, error] {
            if (auto self = weak.lock()) self->setPreviewEnabled(true);
            if (block) block(image, error);
        });
    });
}

void KVBImagePickerPhotoCameraOutputView::takeResizedPhotoWithMinDimensionCompletionBlock(
    double length, ResizedPhotoBlock block) {
    setPreviewEnabled(false);
    std::weak_ptr<KVBImagePickerPhotoCameraOutputView> weak =
        std::static_pointer_cast<KVBImagePickerPhotoCameraOutputView>(sharedView());
    captureStillImageWithCompletionBlock([weak, length, block = std::move(block)](auto image,
                                                                                  auto error) {
        // Scaling leaves the capture's queue and keeps off the main one, so neither waits for it.
        platform::DispatchQueue::global(platform::QueuePriority::High)->async([=] {
            // A failed capture has nothing to scale.
            auto resized =
                image ? KVBImagePickerResize::kvb_imagepicker_resizeImageWithMinDimension(*image,
                                                                                          length)
                      : std::nullopt;
            platform::DispatchQueue::main()->async([weak, block, image, resized, error] {
                if (auto self = weak.lock()) self->setPreviewEnabled(true);
                if (block) block(image, resized, error);
            });
        });
    });
}

// Access is requested even without a block; the answer arrives later on the main queue.
void KVBImagePickerPhotoCameraOutputView::requestAccessWithCompletionBlock(
    std::function<void(bool granted)> block) {
    platform::Camera::shared().requestAccess([block = std::move(block)](bool granted) {
        if (!block) return;
        platform::DispatchQueue::main()->async([block, granted] { block(granted); });
    });
}

void KVBImagePickerPhotoCameraOutputView::layoutSubviews() {
    contentView_->setFrame(bounds());
    // The preview layer sits in the content view's layer, so it takes that view's bounds, not its
    // frame.
    if (previewLayer_) previewLayer_->setFrame(contentView_->bounds());
}
