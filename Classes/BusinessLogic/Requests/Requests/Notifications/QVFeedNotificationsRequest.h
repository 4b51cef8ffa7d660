#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Notifications/QVFeedNotificationsRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVFeedNotificationsRequest final : public QVRequestRow<QVFeedNotificationsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "notifications/"};
    using Parameters = QVFeedNotificationsRequestParameters;
};
