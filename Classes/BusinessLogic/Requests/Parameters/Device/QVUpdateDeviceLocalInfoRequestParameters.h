/*
 * Details of the device that are reported to the server, each optional on its own, so a request
 * can carry the timezone and leave out the Wi-Fi name.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

// The fields of QVDeviceInfo.
class QVUpdateDeviceLocalInfoRequestParameters final : public QVBaseRequestParameters {
public:
    std::optional<std::string> timezone;
    std::optional<std::string> countryCode;
    std::optional<std::string> wifiName;
    std::optional<std::string> deviceName;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
