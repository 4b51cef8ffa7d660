#pragma once

#include "Platform/Device/CaptureDevice.h"
#include "Platform/Device/MediaAuthorizationStatus.h"
#include "Platform/Foundation/QVError.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

// The device's cameras and the permission to use them. Tests script the devices (with the
// pictures their sensors see), the answer of the permission prompt and failures of the next
// capture. A permission request asks once, as the platform's prompt does; the answer arrives on
// a global queue. Thread-safe.
class Camera {
public:
    static Camera& shared();

    std::vector<std::shared_ptr<CaptureDevice>> videoDevices() const;
    void setVideoDevices(std::vector<std::shared_ptr<CaptureDevice>> devices);

    MediaAuthorizationStatus authorizationStatus() const;
    void requestAccess(std::function<void(bool granted)> completion);
    // The status the next prompt leaves (a status already decided is not asked again).
    void setPromptAnswer(MediaAuthorizationStatus answer);
    void setAuthorizationStatus(MediaAuthorizationStatus status);

    // The next still capture fails with this error.
    void failNextCapture(QVError error);
    std::optional<QVError> takeCaptureFailure();

    // A back camera with a flash and a front one without, each seeing a 64 x 48 picture; the
    // permission undecided, the prompt answering yes.
    void reset();

private:
    Camera();

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<CaptureDevice>> devices_;
    MediaAuthorizationStatus status_ = MediaAuthorizationStatus::NotDetermined;
    MediaAuthorizationStatus promptAnswer_ = MediaAuthorizationStatus::Authorized;
    std::optional<QVError> captureFailure_;
};

} // namespace platform
