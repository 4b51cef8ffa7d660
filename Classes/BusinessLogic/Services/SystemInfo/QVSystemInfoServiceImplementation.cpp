/*
 * Builds the version string and the device block from the shared application info, with the device
 * ID taken from the session storage. shortDeviceInfo reuses appVersion, so a change to the version
 * format shows in both.
 */
#include "Classes/BusinessLogic/Services/SystemInfo/QVSystemInfoServiceImplementation.h"

#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Foundation/ApplicationInfo.h"

std::string QVSystemInfoServiceImplementation::appVersion() {
    // A short version 2.1 with bundle version 345 gives "2.1 (345)".
    auto info = platform::ApplicationInfo::shared();
    return info->shortVersionString() + " (" + info->bundleVersion() + ")";
}

std::string QVSystemInfoServiceImplementation::shortDeviceInfo() {
    auto info = platform::ApplicationInfo::shared();
    return "\n\nApplication: " + info->displayName() + "\n" + "Version: " + appVersion() + "\n" +
           "iOS Version: " + info->systemVersion() + "\n" +
           "Device ID: " + QVRequired(*this, sessionStorage, "sessionStorage").deviceID() + "\n";
}
