/*
 * Receives the results of the interactor's requests along with notices pushed by the live
 * subscription. Initial and next pages have separate success and failure calls because the list is
 * replaced by one and extended by the other. A late answer is dropped if the receiver is already
 * gone.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <memory>
#include <vector>

class QVNotification;

// The storage's answers, on the main queue.
class QVNotificationsInteractorOutput {
public:
    using Notifications = std::vector<std::shared_ptr<QVNotification>>;
    using Notification = std::shared_ptr<QVNotification>;

    virtual ~QVNotificationsInteractorOutput() = default;

    // Never a negative count turned large: the interactor reports anything below zero as zero.
    virtual void didFetchNotificationsCount(uint64_t count) = 0;
    virtual void didFailToFetchNotificationsCountWithError(const QVError& error) = 0;
    // Pushed by the subscription, not an answer to a fetch.
    virtual void didReceiveNotifications(const Notifications& notifications) = 0;
    virtual void didFetchInitialNotificationsPage(const Notifications& page) = 0;
    virtual void didFetchNextNotificationsPage(const Notifications& page) = 0;
    virtual void didFailToFetchInitialNotificationsPageWithError(const QVError& error) = 0;
    virtual void didFailToFetchNextNotificationsPageWithError(const QVError& error) = 0;
    virtual void didMarkNotificationAsRead(const Notification& notification) = 0;
    virtual void didFailToMarkNotificationAsReadWithError(const Notification& notification,
                                                          const QVError& error) = 0;
    virtual void didDeleteNotification(const Notification& notification) = 0;
    virtual void didFailToDeleteNotificationWithError(const Notification& notification,
                                                      const QVError& error) = 0;
    // Has no failure counterpart; a failed cache read is silent.
    virtual void didFetchCachedNotifications(const Notifications& notifications) = 0;
};
