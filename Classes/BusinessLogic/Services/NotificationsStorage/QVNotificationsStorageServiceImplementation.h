#pragma once

#include "Classes/BusinessLogic/Models/Paging/QVNotificationsPaging.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVSignOutObserver.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVCoalescedChunkFetch.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentChunkSource.h"
#include "Classes/BusinessLogic/Services/NotificationsStorage/QVNotificationsStorageService.h"

#include <memory>
#include <optional>
#include <vector>

class QVCacheService;
class QVNotificationsCounterService;
class QVNotificationsService;

// Pages are requested one at a time; concurrent callers share a request (QVCoalescedChunkFetch).
// The list changes on the main queue only; real-time notifications are moved there first. Only a
// notification that was unread lowers the unread count.
class QVNotificationsStorageServiceImplementation final
    : public QVNotificationsStorageService,
      public QVContentChunkSource<QVNotificationsStorageService::Notifications>,
      public std::enable_shared_from_this<QVNotificationsStorageServiceImplementation> {
public:
    std::shared_ptr<QVNotificationsService> notificationsService;
    std::shared_ptr<QVCacheService> cacheService;
    // Not told of anything when unset.
    std::shared_ptr<QVNotificationsCounterService> notificationsCounter;

    ~QVNotificationsStorageServiceImplementation() override;

    // Ends the subscription at the listener held before and subscribes at this one.
    void setNotificationsListenerService(std::shared_ptr<QVNotificationsListenerService> listener);

    void fetchInitialNotificationsWithCompletion(NotificationsCompletion completion) override;
    void fetchCurrentNotificationsWithCompletion(NotificationsCompletion completion) override;
    void fetchNextNotificationsWithCompletion(NotificationsCompletion completion) override;
    void
    deleteContentWithCompletion(const std::shared_ptr<QVNotification>& notification,
                                QVCompletion<std::shared_ptr<QVNotification>> completion) override;
    void notificationsCountWithCompletion(QVCompletion<int64_t> completion) override;
    void totalNotificationsCountWithCompletion(QVCompletion<int64_t> completion) override;
    void markAllNotificationsAsReadCompletion(const Notifications& notifications,
                                              QVCompletion<> completion) override;
    std::shared_ptr<QVSubscriber>
    subscribeForNotificationsWithHandler(NotificationsHandler handler) override;
    void unsubscribe(const std::shared_ptr<QVSubscriber>& subscriber) override;

    void fetchInitialContentChunkWithCompletion(ContentCompletion completion) override;
    void fetchCurrentContentChunkWithCompletion(ContentCompletion completion) override;
    void fetchNextContentChunkWithCompletion(ContentCompletion completion) override;
    std::optional<ContentObjects> currentContentChunk() const override { return contentObjects_; }
    size_t indexOfContentObject(const std::shared_ptr<QVBaseObject>& object) const override;
    bool canFetchNextContentChunk() const override { return !isOnLastPage_; }
    // Empties the list, in memory and in the cache, and drops the answers to requests sent before;
    // run at sign-out.
    void reset() override;
    void markContentAsViewedWithCompletion(
        const std::shared_ptr<QVBaseObject>& object,
        QVCompletion<std::shared_ptr<QVBaseObject>> completion) override;

    void requestFirstChunk(Reply reply) override;
    void requestNextChunk(Reply reply) override;
    QVNextChunkStep nextChunkStep() const override;
    Outcome joinedFirstChunkOutcome() const override { return {notifications_, error_}; }

private:
    // Sets the list and its content list; `cache` writes the list "notifications" as well.
    void setNotifications(std::optional<Notifications> notifications, bool cache);
    void requestPage(Reply reply, bool first);
    Outcome applyPage(bool first, std::optional<Notifications> page,
                      std::optional<QVNotificationsPaging> paging, std::optional<QVError> error);
    void didReceiveNotifications(const Notifications& notifications);
    void lowerUnreadCountIfUnread(bool wasUnread);

    std::optional<Notifications> notifications_;
    std::optional<ContentObjects> contentObjects_;
    // The cursor of the next request; an answer's once `answered_`.
    std::optional<QVNotificationsPaging> paging_;
    bool answered_ = false;
    std::optional<QVError> error_;
    bool isOnLastPage_ = false;
    std::shared_ptr<QVNotificationsListenerService> notificationsListenerService_;
    std::shared_ptr<QVSubscriber> subscriber_;
    std::vector<std::shared_ptr<QVSubscriber>> handlers_;
    QVCoalescedChunkFetch<Notifications> chunks_{*this};
    // Grows at every reset.
    uint64_t generation_ = 0;
    QVSignOutObserver signOut_{[this] { reset(); }};
};
