#pragma once

#include <memory>

class QVDeviceInfo;

// Uploads the device information, trying again until the server takes it.
class QVDeviceInfoSenderService {
public:
    virtual ~QVDeviceInfoSenderService() = default;

    // Starts the upload and returns at once; replaces any upload still being retried.
    virtual void sendDeviceInfo(const std::shared_ptr<QVDeviceInfo>& info) = 0;
    // Ends the retries of the running upload (at sign-out).
    virtual void stopSendingDeviceInfo() = 0;
};
