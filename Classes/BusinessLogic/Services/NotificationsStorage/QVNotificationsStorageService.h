#pragma once

#include "Classes/BusinessLogic/Services/ContentStorage/QVContentStorage.h"
#include "Classes/BusinessLogic/Services/NotificationsListener/QVNotificationsListenerService.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QVNotification;
class QVSubscriber;

// The list of the Notifications tab, newest first, kept in the object cache under
// "notifications". Its content list holds what each notification is about (a null entry where
// it is about nothing). Notifications that arrive in real time go to its top; the unread counter
// follows every change.
class QVNotificationsStorageService : public QVContentStorage {
public:
    using Notifications = std::vector<std::shared_ptr<QVNotification>>;
    using NotificationsCompletion = QVCompletion<std::optional<Notifications>>;
    using NotificationsHandler = QVNotificationsListenerService::NotificationsHandler;

    virtual void fetchInitialNotificationsWithCompletion(NotificationsCompletion completion) = 0;
    virtual void fetchCurrentNotificationsWithCompletion(NotificationsCompletion completion) = 0;
    virtual void fetchNextNotificationsWithCompletion(NotificationsCompletion completion) = 0;
    // Deletes it on the server and then from the list, whatever the server answered.
    virtual void
    deleteContentWithCompletion(const std::shared_ptr<QVNotification>& notification,
                                QVCompletion<std::shared_ptr<QVNotification>> completion) = 0;
    virtual void notificationsCountWithCompletion(QVCompletion<int64_t> completion) = 0;
    // Also sets the unread counter to the count.
    virtual void totalNotificationsCountWithCompletion(QVCompletion<int64_t> completion) = 0;
    // Marks the notifications read at once, in memory and in the cache, and the counter 0.
    virtual void markAllNotificationsAsReadCompletion(const Notifications& notifications,
                                                      QVCompletion<> completion) = 0;
    // The handler receives, on the main queue, every batch of real-time notifications once the
    // list holds them.
    virtual std::shared_ptr<QVSubscriber>
    subscribeForNotificationsWithHandler(NotificationsHandler handler) = 0;
    virtual void unsubscribe(const std::shared_ptr<QVSubscriber>& subscriber) = 0;
};
