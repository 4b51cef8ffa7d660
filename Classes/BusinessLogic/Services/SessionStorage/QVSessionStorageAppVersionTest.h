#pragma once

#include <optional>
#include <string>

// Lets the debug options screen make the server answer as to another application version.
class QVSessionStorageAppVersionTest {
public:
    virtual ~QVSessionStorageAppVersionTest() = default;

    // Nothing returns to the bundle's version.
    virtual void setAppVersion(const std::optional<std::string>& appVersion) = 0;
};
