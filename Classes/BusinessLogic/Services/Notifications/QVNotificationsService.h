#pragma once

#include "Classes/BusinessLogic/Models/Paging/QVFeedNotificationsPaging.h"
#include "Classes/BusinessLogic/Models/Paging/QVNotificationsPaging.h"
#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QVNotification;

// The server's notifications: the unread counts, pages for the feed's strip ("STREAM") and for the
// Notifications tab ("LIST"), marking read and deleting. A failed call delivers no objects and
// no paging, only its error.
class QVNotificationsService {
public:
    using Notifications = std::vector<std::shared_ptr<QVNotification>>;
    using CountCompletion = QVCompletion<int64_t>;
    using FeedNotificationsCompletion =
        QVCompletion<std::optional<Notifications>, std::optional<QVFeedNotificationsPaging>>;
    using NotificationsCompletion =
        QVCompletion<std::optional<Notifications>, std::optional<QVNotificationsPaging>>;

    virtual ~QVNotificationsService() = default;

    // Unread notifications of the tab.
    virtual void notificationsCountWithCompletion(CountCompletion completion) = 0;
    // Unread notifications of both kinds.
    virtual void totalNotificationsCountWithCompletion(CountCompletion completion) = 0;
    virtual void feedNotificationsWithPagingCompletion(const QVFeedNotificationsPaging& paging,
                                                       FeedNotificationsCompletion completion) = 0;
    virtual void notificationsWithPagingCompletion(const QVNotificationsPaging& paging,
                                                   NotificationsCompletion completion) = 0;
    // The notification is marked read once the server has answered, whatever the answer; it is
    // pending while the request runs.
    virtual void
    markNotificationAsReadCompletion(const std::shared_ptr<QVNotification>& notification,
                                     QVCompletion<> completion) = 0;
    virtual void markAllNotificationsAsReadCompletion(QVCompletion<> completion) = 0;
    // The notification is pending while the request runs.
    virtual void deleteNotificationCompletion(const std::shared_ptr<QVNotification>& notification,
                                              QVCompletion<> completion) = 0;
};
