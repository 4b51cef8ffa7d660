#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVFeedNotificationsMarkAsReadRequest.h"

void QVFeedNotificationsMarkAsReadRequest::performWithCompletionBlock(
    QVRequestCompletion completion) {
    if (pathComponents && pathComponents->uniqueID) {
        performEndpoint(kEndpoint, std::move(completion));
        return;
    }
    // The path of all notifications has no placeholder to fill.
    pathComponents = nullptr;
    performEndpoint(kAllEndpoint, std::move(completion));
}
