#pragma once

#include "Platform/Device/DeviceOrientation.h"

#include <memory>

namespace platform {

// The device itself: how it is held. Tests turn it with simulateOrientation, which posts
// UIDeviceOrientationDidChangeNotification (sender: the device) when the orientation changes.
// Main thread only.
class Device {
public:
    static std::shared_ptr<Device> currentDevice();

    DeviceOrientation orientation() const { return orientation_; }
    void simulateOrientation(DeviceOrientation orientation);

private:
    DeviceOrientation orientation_ = DeviceOrientation::Portrait;
};

} // namespace platform
