/*
 * Fills a fresh device information object from the platform's network, locale, application and
 * time zone calls, keeping nothing between calls.
 */
#include "Classes/BusinessLogic/Services/DeviceInfo/QVDeviceInfoServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Device/QVDeviceInfo.h"
#include "Platform/Device/CaptiveNetwork.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/TimeZone.h"

std::optional<std::string> QVDeviceInfoServiceImplementation::currentWifiName() {
    for (const auto& interface : platform::CaptiveNetwork::supportedInterfaces()) {
        auto info = platform::CaptiveNetwork::currentNetworkInfo(interface);
        // An interface without network information is skipped, but the first one that has some
        // decides: if the first is empty, the second lacks the SSID key and the third has it, the
        // result is still nothing.
        if (info.empty()) continue;
        auto ssid = info.find(platform::CaptiveNetwork::kSSIDKey);
        if (ssid == info.end()) return std::nullopt;
        return ssid->second;
    }
    return std::nullopt;
}

std::shared_ptr<QVDeviceInfo> QVDeviceInfoServiceImplementation::deviceInfo() {
    auto info = std::make_shared<QVDeviceInfo>();
    info->wifiName = currentWifiName();
    info->countryCode = platform::Locale::currentCountryCode();
    info->deviceName = platform::ApplicationInfo::shared()->deviceName();
    info->timezone = platform::TimeZone::defaultTimeZoneName();
    return info;
}
