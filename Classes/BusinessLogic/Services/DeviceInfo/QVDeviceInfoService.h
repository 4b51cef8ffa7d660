#pragma once

#include <memory>

class QVDeviceInfo;

// The device's Wi-Fi network, country, name and time zone.
class QVDeviceInfoService {
public:
    virtual ~QVDeviceInfoService() = default;

    // Gathered at the moment of the call.
    virtual std::shared_ptr<QVDeviceInfo> deviceInfo() = 0;
};
