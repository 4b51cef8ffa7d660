#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/DeviceInfoSender/QVDeviceInfoSenderService.h"
#include "Classes/Core/Utils/QVBackoff/QVBackoff.h"

#include <cstdint>
#include <limits>
#include <memory>

// A failed upload is sent again with the same values after 2 seconds, then after delays that
// double up to a minute, until the server takes it, a new upload starts or the member signs out.
// Main thread only.
class QVDeviceInfoSenderServiceImplementation final
    : public QVBaseService,
      public QVDeviceInfoSenderService,
      public std::enable_shared_from_this<QVDeviceInfoSenderServiceImplementation> {
public:
    static constexpr double kFirstRetryDelay = 2;
    static constexpr double kMaximumRetryDelay = 60;

    void sendDeviceInfo(const std::shared_ptr<QVDeviceInfo>& info) override;
    void stopSendingDeviceInfo() override;

private:
    void send(const std::shared_ptr<QVDeviceInfo>& info, uint64_t run);

    // Each upload is a run of its own; a retry of an older run does nothing.
    uint64_t run_ = 0;
    QVBackoff backoff_{kFirstRetryDelay, kMaximumRetryDelay, std::numeric_limits<int>::max()};
};
