/*
 * Guards flash changes with a simple configuration flag that a scripted failure can refuse to set.
 */
#include "Platform/Device/CaptureDevice.h"

namespace platform {

CaptureDevice::CaptureDevice(std::string uniqueID, CaptureDevicePosition position, bool hasFlash,
                             Image picture)
    : uniqueID_(std::move(uniqueID)), position_(position), hasFlash_(hasFlash),
      picture_(std::move(picture)) {}

std::optional<QVError> CaptureDevice::lockForConfiguration() {
    // The failure stays in place, so every attempt fails until setLockFailure clears it.
    if (lockFailure_) return lockFailure_;
    locked_ = true;
    return std::nullopt;
}

void CaptureDevice::setFlashMode(CaptureFlashMode mode) {
    if (locked_) flashMode_ = mode;
}

} // namespace platform
