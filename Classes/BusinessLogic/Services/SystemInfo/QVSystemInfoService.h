#pragma once

#include <string>

// The application's version and a few device facts for the feedback message.
class QVSystemInfoService {
public:
    virtual ~QVSystemInfoService() = default;

    // "\n\nApplication: …\nVersion: …\niOS Version: …\nDevice ID: …\n".
    virtual std::string shortDeviceInfo() = 0;
    // "<short version> (<bundle version>)".
    virtual std::string appVersion() = 0;
};
