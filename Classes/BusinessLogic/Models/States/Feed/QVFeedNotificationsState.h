#pragma once

#include "Classes/BusinessLogic/Models/Paging/QVFeedNotificationsPaging.h"
#include "Platform/Foundation/QVError.h"

#include <memory>
#include <optional>
#include <vector>

class QVNotification;

// The notices of the feed's strip: newest deliveries first, then the last request's answer.
// Neither a list nor an error means the answer is still awaited.
class QVFeedNotificationsState {
public:
    using Notifications = std::vector<std::shared_ptr<QVNotification>>;

    QVFeedNotificationsPaging paging;
    std::optional<Notifications> notifications;
    std::optional<QVError> error;
};
