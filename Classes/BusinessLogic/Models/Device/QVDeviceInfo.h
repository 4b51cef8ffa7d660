#pragma once

#include <optional>
#include <string>

// The device facts sent after sign-in. Not a mapped object: never archived.
class QVDeviceInfo {
public:
    // The name of the device's current time zone.
    std::optional<std::string> timezone;
    // The region code of the current locale.
    std::optional<std::string> countryCode;
    // The Wi-Fi network the device is on; absent when none.
    std::optional<std::string> wifiName;
    // The name the owner gave the device.
    std::optional<std::string> deviceName;
};
