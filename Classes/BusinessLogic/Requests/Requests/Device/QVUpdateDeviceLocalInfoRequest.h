/*
 * Posts the device's local details to profile/device/local/; the path has no device id, so the
 * parameters carry all the details, and only the status is read.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Device/QVUpdateDeviceLocalInfoRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVUpdateDeviceLocalInfoRequest final : public QVRequestRow<QVUpdateDeviceLocalInfoRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "profile/device/local/"};
    using Parameters = QVUpdateDeviceLocalInfoRequestParameters;
    using Answer = QVStatusAnswer;
};
