/*
 * Sends the same PUT to "notifications/" that QVFeedNotificationsMarkAsReadRequest uses for all,
 * but without declaring any path components.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVReadAllNotificationsRequest final : public QVRequestRow<QVReadAllNotificationsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::PUT, "notifications/"};
    using Answer = QVStatusAnswer;
};
