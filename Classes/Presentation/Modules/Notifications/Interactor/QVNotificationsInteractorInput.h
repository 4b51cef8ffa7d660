/*
 * Sets out the requests behind the notifications list: subscription, counts, paging, reading and
 * deleting. Requests return nothing; results come back through the interactor's output. Only the
 * last two methods answer directly.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class QVBaseObject;
class QVNotification;

// What the notifications presenter asks of the shared notifications storage.
class QVNotificationsInteractorInput {
public:
    using Notifications = std::vector<std::shared_ptr<QVNotification>>;

    virtual ~QVNotificationsInteractorInput() = default;

    virtual void subscribeForNotifications() = 0;
    // Must follow a subscription before the owner goes away, since the subscription keeps the
    // interactor alive.
    virtual void unsubscribeFromNotifications() = 0;
    virtual void fetchNotificationsCount() = 0;
    virtual void fetchInitialNotificationsPage() = 0;
    virtual void fetchNextNotificationsPage() = 0;
    virtual void fetchCachedNotifications() = 0;
    virtual void markNotificationAsRead(const std::shared_ptr<QVNotification>& notification) = 0;
    virtual void deleteNotification(const std::shared_ptr<QVNotification>& notification) = 0;
    virtual void performReadingAllNotifications(const Notifications& notifications) = 0;
    // Position of the object within the storage's content.
    virtual size_t indexOfObject(const std::shared_ptr<QVBaseObject>& object) = 0;
    virtual bool isNextPageAvailable() = 0;
};
