/*
 * Deletes one notification with a DELETE whose "%@" is filled from the base path components; the
 * reply is read as a bare status, with no payload.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// uniqueID: the notification.
class QVFeedNotificationDeleteRequest final : public QVRequestRow<QVFeedNotificationDeleteRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::DELETE, "notifications/%@/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVStatusAnswer;
};
