/*
 * Keeps the list of cameras, the permission status and one scripted capture failure behind a
 * single mutex, in one instance for the process. A new instance sets itself up through the same
 * reset that later restores the defaults. Permission answers are decided under the lock and
 * delivered afterwards on a global queue, while a capture collects the scripted failure by taking
 * it.
 */
#include "Platform/Device/Camera.h"

#include "Platform/Foundation/DispatchQueue.h"

#include <cstdint>
#include <utility>

namespace platform {

namespace {

// A sensor picture whose pixels tell which camera took it: red for the back, blue for the front.
Image sensorPicture(CaptureDevicePosition position) {
    constexpr int kWidth = 64;
    constexpr int kHeight = 48;
    const bool back = position == CaptureDevicePosition::Back;
    std::vector<uint8_t> rgba;
    rgba.reserve(kWidth * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Runs from 0 at x = 0 to 251 at x = 63 (63 * 255 / 64), so it fits a byte; the green
            // value y * 5 ends at 235 for y = 47.
            const auto shade = static_cast<uint8_t>(x * 255 / kWidth);
            rgba.insert(rgba.end(), {back ? uint8_t{255} : shade, static_cast<uint8_t>(y * 5),
                                     back ? shade : uint8_t{255}, 255});
        }
    }
    // Dereferenced without a check: the buffer holds exactly 64 * 48 * 4 = 12288 bytes, four for
    // each pixel.
    return *Image::withPixels(kWidth, kHeight, std::move(rgba));
}

} // namespace

Camera& Camera::shared() {
    static Camera camera;
    return camera;
}

Camera::Camera() {
    reset();
}

void Camera::reset() {
    std::lock_guard lock(mutex_);
    devices_ = {std::make_shared<CaptureDevice>("back", CaptureDevicePosition::Back, true,
                                                sensorPicture(CaptureDevicePosition::Back)),
                std::make_shared<CaptureDevice>("front", CaptureDevicePosition::Front, false,
                                                sensorPicture(CaptureDevicePosition::Front))};
    status_ = MediaAuthorizationStatus::NotDetermined;
    promptAnswer_ = MediaAuthorizationStatus::Authorized;
    captureFailure_.reset();
}

std::vector<std::shared_ptr<CaptureDevice>> Camera::videoDevices() const {
    std::lock_guard lock(mutex_);
    // Callers get a copy of the list, but the devices in it are shared with the camera.
    return devices_;
}

void Camera::setVideoDevices(std::vector<std::shared_ptr<CaptureDevice>> devices) {
    std::lock_guard lock(mutex_);
    devices_ = std::move(devices);
}

MediaAuthorizationStatus Camera::authorizationStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void Camera::setAuthorizationStatus(MediaAuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

void Camera::setPromptAnswer(MediaAuthorizationStatus answer) {
    std::lock_guard lock(mutex_);
    promptAnswer_ = answer;
}

void Camera::requestAccess(std::function<void(bool granted)> completion) {
    bool granted = false;
    {
        std::lock_guard lock(mutex_);
        // Only an undecided status takes the prompt's answer. After Authorized has been stored,
        // for example, a later setPromptAnswer no longer changes what requests report.
        if (status_ == MediaAuthorizationStatus::NotDetermined) status_ = promptAnswer_;
        granted = status_ == MediaAuthorizationStatus::Authorized;
    }
    // The status is settled by now, so a request without a completion still counts as asked.
    if (!completion) return;
    // The answer is captured by value and the lock is already released, so the completion may call
    // back into the camera without deadlocking.
    DispatchQueue::global()->async(
        [completion = std::move(completion), granted] { completion(granted); });
}

void Camera::failNextCapture(QVError error) {
    std::lock_guard lock(mutex_);
    captureFailure_ = std::move(error);
}

std::optional<QVError> Camera::takeCaptureFailure() {
    std::lock_guard lock(mutex_);
    // Reading also clears the failure, so one scripted error fails one capture.
    return std::exchange(captureFailure_, std::nullopt);
}

} // namespace platform
