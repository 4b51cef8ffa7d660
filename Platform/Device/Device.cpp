/*
 * Keeps one shared device and announces each actual change of its orientation through the default
 * notification center.
 */
#include "Platform/Device/Device.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"

namespace platform {

std::shared_ptr<Device> Device::currentDevice() {
    static const auto device = std::make_shared<Device>();
    return device;
}

void Device::simulateOrientation(DeviceOrientation orientation) {
    if (orientation == orientation_) return;
    // Stored before posting, so an observer that asks the sender gets the new orientation.
    orientation_ = orientation;
    NotificationCenter::defaultCenter().post(UIDeviceOrientationDidChangeNotification, {}, this);
}

} // namespace platform
