#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Feed/QVFeedRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVFeedRequest final : public QVRequestRow<QVFeedRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "stream/summary/"};
    using Parameters = QVFeedRequestParameters;
};
