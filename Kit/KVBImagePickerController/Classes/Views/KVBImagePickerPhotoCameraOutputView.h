#pragma once

#include "Platform/Device/CaptureDevice.h"
#include "Platform/Device/DeviceOrientation.h"
#include "Platform/Foundation/QVError.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageOrientation.h"
#include "Platform/UI/View.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class CaptureSession;
class CaptureVideoPreviewLayer;
} // namespace platform

class KVBImagePickerPhotoCameraOutputViewDelegate;

// The live camera area of the picker's camera page: a capture session from the camera of the
// chosen position, its preview, a still capture that turns the photo upright for the way the
// device is held, camera switching with a short fade and the flash. Captures report on the main
// queue (the plain capture on the capture queue); a failed capture passes no image. Main thread,
// apart from the session's reconfiguration during a switch.
class KVBImagePickerPhotoCameraOutputView : public platform::View {
public:
    using Position = platform::CaptureDevicePosition;
    using PhotoBlock =
        std::function<void(std::optional<platform::Image> image, std::optional<QVError> error)>;
    using ResizedPhotoBlock = std::function<void(std::optional<platform::Image> image,
                                                 std::optional<platform::Image> resizedImage,
                                                 std::optional<QVError> error)>;

    static constexpr double kFadeDuration = 0.15;
    static constexpr double kFadeInDelay = 0.1;

    KVBImagePickerPhotoCameraOutputView();
    ~KVBImagePickerPhotoCameraOutputView() override;

    std::shared_ptr<KVBImagePickerPhotoCameraOutputViewDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<KVBImagePickerPhotoCameraOutputViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    const std::shared_ptr<platform::View>& contentView() const { return contentView_; }
    const std::shared_ptr<platform::CaptureSession>& session() const { return session_; }
    const std::shared_ptr<platform::CaptureDevice>& captureDevice() const { return captureDevice_; }
    const std::shared_ptr<platform::CaptureDevice>& deviceInput() const { return deviceInput_; }
    const std::shared_ptr<platform::CaptureVideoPreviewLayer>& previewLayer() const {
        return previewLayer_;
    }

    // Creates and starts the session with the camera of the stored position and its preview.
    void startSession();
    Position photoCameraPosition() const { return photoCameraPosition_; }
    void setPhotoCameraPosition(Position position);
    platform::CaptureFlashMode flashMode() const { return flashMode_; }
    // Ignored for a camera without a flash.
    void setFlashMode(platform::CaptureFlashMode mode);
    void setCaptureDevice(std::shared_ptr<platform::CaptureDevice> device);
    // The first camera of the position, else the first camera; empty without cameras.
    static std::shared_ptr<platform::CaptureDevice> deviceWithPosition(Position position);

    void captureStillImageWithCompletionBlock(PhotoBlock block);
    void takePhotoWithCompletionBlock(PhotoBlock block);
    void takeResizedPhotoWithMinDimensionCompletionBlock(double length, ResizedPhotoBlock block);
    // The answer on the main queue; without a block the platform is still asked.
    static void requestAccessWithCompletionBlock(std::function<void(bool granted)> block);

    // The photo's orientation for the way the device is held and the camera in use.
    static platform::ImageOrientation
    imageOrientationWithDeviceOrientation(platform::DeviceOrientation orientation);
    static platform::Image rotatedImage(const platform::Image& image,
                                        platform::DeviceOrientation orientation, Position position);

    void layoutSubviews() override;

private:
    void setPreviewEnabled(bool enabled);

    std::weak_ptr<KVBImagePickerPhotoCameraOutputViewDelegate> delegate_;
    std::shared_ptr<platform::View> contentView_;
    std::shared_ptr<platform::CaptureSession> session_;
    std::shared_ptr<platform::CaptureDevice> captureDevice_;
    std::shared_ptr<platform::CaptureDevice> deviceInput_;
    std::shared_ptr<platform::CaptureVideoPreviewLayer> previewLayer_;
    Position photoCameraPosition_ = Position::Back;
    platform::CaptureFlashMode flashMode_ = platform::CaptureFlashMode::Off;
};
