#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// Marks the notification of `uniqueID` read; path components without a uniqueID mark all read.
// An empty uniqueID is refused like any bad identifier, never taken for "all".
class QVFeedNotificationsMarkAsReadRequest final
    : public QVRequestRow<QVFeedNotificationsMarkAsReadRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::PUT, "notifications/%@/"};
    static constexpr QVRequestEndpoint kAllEndpoint{platform::HTTPMethod::PUT, "notifications/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVStatusAnswer;

    void performWithCompletionBlock(QVRequestCompletion completion) override;
};
