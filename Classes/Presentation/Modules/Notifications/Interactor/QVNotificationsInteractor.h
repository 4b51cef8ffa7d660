/*
 * Declares the interactor that sits between the notifications presenter and the storage. It has to
 * be owned by a shared pointer, because its methods create weak or shared references to itself for
 * the storage's callbacks.
 */
#pragma once

#include "Classes/Presentation/Modules/Notifications/Interactor/QVNotificationsInteractorInput.h"

#include <memory>

class QVNotificationsInteractorOutput;
class QVNotificationsStorageService;
class QVSubscriber;

// Turns the notifications presenter's requests into calls on the shared storage. Main thread
// only.
class QVNotificationsInteractor final
    : public QVNotificationsInteractorInput,
      public std::enable_shared_from_this<QVNotificationsInteractor> {
public:
    // Weak because the presenter owns the interactor.
    std::weak_ptr<QVNotificationsInteractorOutput> output;
    std::shared_ptr<QVNotificationsStorageService> notificationsStorageService;
    // The token of the live subscription, kept so it can be cancelled; null when none is active.
    std::shared_ptr<QVSubscriber> notificationsSubscriber;

    void subscribeForNotifications() override;
    void unsubscribeFromNotifications() override;
    void fetchNotificationsCount() override;
    void fetchInitialNotificationsPage() override;
    void fetchNextNotificationsPage() override;
    void fetchCachedNotifications() override;
    void markNotificationAsRead(const std::shared_ptr<QVNotification>& notification) override;
    void deleteNotification(const std::shared_ptr<QVNotification>& notification) override;
    void performReadingAllNotifications(const Notifications& notifications) override;
    size_t indexOfObject(const std::shared_ptr<QVBaseObject>& object) override;
    bool isNextPageAvailable() override;

private:
    // Yields the service as a reference after the required-dependency check.
    QVNotificationsStorageService& storage();
};
