/*
 * Reads the notifications feed with a GET shaped by its parameters; the answer pairs the "records"
 * value, kept as raw JSON for the caller to interpret, with the integer under "from".
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVAnswers.h"
#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Notifications/QVFeedNotificationsRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVFeedNotificationsRequest final : public QVRequestRow<QVFeedNotificationsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "notifications/"};
    using Parameters = QVFeedNotificationsRequestParameters;
    using Answer =
        QVAnswers<QVValueAnswer<nlohmann::json, "records">, QVValueAnswer<int64_t, "from">>;
};
