/*
 * Sends the device information and, after a failure, schedules the same run again on the main
 * queue. A run number ties answers and timers to the upload that started them: starting or
 * stopping raises it, which turns everything older into a no-op.
 */
#include "Classes/BusinessLogic/Services/DeviceInfoSender/QVDeviceInfoSenderServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Device/QVDeviceInfo.h"
#include "Classes/BusinessLogic/Requests/Requests/Device/QVUpdateDeviceLocalInfoRequest.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Foundation/DispatchQueue.h"

void QVDeviceInfoSenderServiceImplementation::sendDeviceInfo(
    const std::shared_ptr<QVDeviceInfo>& info) {
    backoff_.reset();
    // The number is raised even for null info, so such a call ends the earlier run and starts
    // none. With run 1 waiting for its answer, a new call makes run_ 2, and the late answer of run
    // 1 is ignored.
    send(info, ++run_);
}

void QVDeviceInfoSenderServiceImplementation::stopSendingDeviceInfo() {
    // A request already on its way is not cancelled; only its answer no longer counts.
    ++run_;
}

void QVDeviceInfoSenderServiceImplementation::send(const std::shared_ptr<QVDeviceInfo>& info,
                                                   uint64_t run) {
    if (!info) return;
    std::weak_ptr<QVDeviceInfoSenderServiceImplementation> weak = weak_from_this();
    request<QVUpdateDeviceLocalInfoRequest>()->perform(
        [&](QVUpdateDeviceLocalInfoRequestParameters& parameters) {
            parameters.timezone = info->timezone;
            parameters.countryCode = info->countryCode;
            parameters.wifiName = info->wifiName;
            parameters.deviceName = info->deviceName;
        },
        [weak, info, run](auto, std::optional<QVError> error) {
            auto self = weak.lock();
            if (!self || run != self->run_) return;
            if (!error) {
                platform::Console::log("[DEVICE INFO SENT]");
                return;
            }
            platform::DispatchQueue::main()->after(
                self->backoff_.nextDelay().value_or(kMaximumRetryDelay), [weak, info, run] {
                    auto sender = weak.lock();
                    // Checked a second time because the run can be replaced or stopped during the
                    // delay.
                    if (sender && run == sender->run_) sender->send(info, run);
                });
            platform::Console::log("[FAILED TO SEND DEVICE INFO] " +
                                   platform::Console::describe(*error));
        });
}
