#pragma once

#include "Classes/BusinessLogic/Services/DeviceInfo/QVDeviceInfoService.h"

#include <optional>
#include <string>

class QVDeviceInfoServiceImplementation final : public QVDeviceInfoService {
public:
    std::shared_ptr<QVDeviceInfo> deviceInfo() override;

    // The SSID of the first supported interface that has network information; nothing without.
    static std::optional<std::string> currentWifiName();
};
