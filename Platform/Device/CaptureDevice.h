#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/UI/Image.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class CaptureDevicePosition : int64_t { Unspecified = 0, Back = 1, Front = 2 };
enum class CaptureFlashMode : int64_t { Off = 0, On = 1, Auto = 2 };

// One camera of the device: where it faces, whether it has a flash, and the picture its sensor
// sees (stored landscape, as a sensor delivers it), which a still capture hands out. Changing the
// flash needs the configuration lock; a lock failure can be scripted. Main thread, except the
// picture, which captures read on the capture queue.
class CaptureDevice {
public:
    CaptureDevice(std::string uniqueID, CaptureDevicePosition position, bool hasFlash,
                  Image picture);

    const std::string& uniqueID() const { return uniqueID_; }
    CaptureDevicePosition position() const { return position_; }
    bool hasFlash() const { return hasFlash_; }
    const Image& picture() const { return picture_; }

    // An error (and no lock) when a failure was scripted.
    std::optional<QVError> lockForConfiguration();
    void unlockForConfiguration() { locked_ = false; }
    bool isLockedForConfiguration() const { return locked_; }
    CaptureFlashMode flashMode() const { return flashMode_; }
    // Only while locked; ignored otherwise.
    void setFlashMode(CaptureFlashMode mode);
    void setLockFailure(std::optional<QVError> failure) { lockFailure_ = std::move(failure); }

private:
    std::string uniqueID_;
    CaptureDevicePosition position_;
    bool hasFlash_;
    Image picture_;
    CaptureFlashMode flashMode_ = CaptureFlashMode::Off;
    bool locked_ = false;
    std::optional<QVError> lockFailure_;
};

} // namespace platform
