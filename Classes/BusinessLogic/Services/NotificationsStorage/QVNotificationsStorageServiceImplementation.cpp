#include "Classes/BusinessLogic/Services/NotificationsStorage/QVNotificationsStorageServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Messenger/QVNotificationsListenerSubscriber.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentObjects.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVHeldOrCachedList.h"
#include "Classes/BusinessLogic/Services/Notifications/QVNotificationsService.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Foundation/DispatchQueue.h"

#include <algorithm>
#include <any>

namespace {

constexpr const char* kNotificationsListIdentifier = "notifications";

QVContentStorage::ContentObjects
relatedFeedObjects(const QVNotificationsStorageService::Notifications& notifications) {
    QVContentStorage::ContentObjects objects;
    objects.reserve(notifications.size());
    for (const auto& notification : notifications)
        objects.push_back(notification ? notification->relatedFeedObject : nullptr);
    return objects;
}

} // namespace

QVNotificationsStorageServiceImplementation::~QVNotificationsStorageServiceImplementation() {
    if (notificationsListenerService_ && subscriber_)
        notificationsListenerService_->unsubscribe(subscriber_);
}

void QVNotificationsStorageServiceImplementation::setNotificationsListenerService(
    std::shared_ptr<QVNotificationsListenerService> listener) {
    if (notificationsListenerService_ && subscriber_)
        notificationsListenerService_->unsubscribe(subscriber_);
    subscriber_.reset();
    notificationsListenerService_ = std::move(listener);
    if (!notificationsListenerService_) return;
    // The listener delivers on its own thread; the list belongs to the main queue.
    subscriber_ = notificationsListenerService_->subscribeForNotificationsWithHandler(
        [weak = weak_from_this()](const Notifications& notifications) {
            platform::DispatchQueue::main()->async([weak, notifications] {
                if (auto self = weak.lock()) self->didReceiveNotifications(notifications);
            });
        });
}

void QVNotificationsStorageServiceImplementation::fetchInitialNotificationsWithCompletion(
    NotificationsCompletion completion) {
    chunks_.fetchFirstChunk(std::move(completion));
}

void QVNotificationsStorageServiceImplementation::fetchCurrentNotificationsWithCompletion(
    NotificationsCompletion completion) {
    QVContentObjects::fetchHeldOrCachedList(
        *this, QVRequired(*this, cacheService, "cacheService"), kNotificationsListIdentifier,
        &QVNotificationsStorageServiceImplementation::notifications_,
        &QVNotificationsStorageServiceImplementation::generation_,
        &QVNotificationsStorageServiceImplementation::setNotifications, std::move(completion));
}

void QVNotificationsStorageServiceImplementation::fetchNextNotificationsWithCompletion(
    NotificationsCompletion completion) {
    chunks_.fetchNextChunk(std::move(completion));
}

void QVNotificationsStorageServiceImplementation::deleteContentWithCompletion(
    const std::shared_ptr<QVNotification>& notification,
    QVCompletion<std::shared_ptr<QVNotification>> completion) {
    const bool wasUnread = !notification->isRead;
    QVRequired(*this, notificationsService, "notificationsService")
        .deleteNotificationCompletion(
            notification,
            [weak = weak_from_this(), generation = generation_, notification, wasUnread,
             done = std::move(completion).block()](std::optional<QVError> error) {
                auto self = weak.lock();
                if (self && generation == self->generation_) {
                    self->lowerUnreadCountIfUnread(wasUnread);
                    if (self->paging_ && self->paging_->from > 0) --self->paging_->from;
                    if (self->notifications_) {
                        Notifications kept = *self->notifications_;
                        std::erase_if(kept, [&](const auto& entry) {
                            return entry && entry->isEqual(*notification);
                        });
                        self->setNotifications(std::move(kept), true);
                    }
                }
                done(notification, std::move(error));
            });
}

void QVNotificationsStorageServiceImplementation::notificationsCountWithCompletion(
    QVCompletion<int64_t> completion) {
    QVRequired(*this, notificationsService, "notificationsService")
        .notificationsCountWithCompletion(std::move(completion));
}

void QVNotificationsStorageServiceImplementation::totalNotificationsCountWithCompletion(
    QVCompletion<int64_t> completion) {
    QVRequired(*this, notificationsService, "notificationsService")
        .totalNotificationsCountWithCompletion(
            [counter = notificationsCounter,
             done = std::move(completion).block()](int64_t count, std::optional<QVError> error) {
                if (!error && counter) counter->updateCountOfUnreadNotifications(count);
                done(count, std::move(error));
            });
}

void QVNotificationsStorageServiceImplementation::markAllNotificationsAsReadCompletion(
    const Notifications& notifications, QVCompletion<> completion) {
    auto& cache = QVRequired(*this, cacheService, "cacheService");
    QVRequired(*this, notificationsService, "notificationsService")
        .markAllNotificationsAsReadCompletion(std::move(completion));
    for (const auto& notification : notifications) {
        if (!notification) continue;
        notification->isRead = true;
        cache.cacheObjectWithCompletionBlock(notification, nullptr);
    }
    if (notificationsCounter) notificationsCounter->updateCountOfUnreadNotifications(0);
}

std::shared_ptr<QVSubscriber>
QVNotificationsStorageServiceImplementation::subscribeForNotificationsWithHandler(
    NotificationsHandler handler) {
    auto subscriber = std::make_shared<QVNotificationsListenerSubscriber>();
    subscriber->handler = [handler = std::move(handler)](const std::any& object) {
        if (const auto* notifications = std::any_cast<Notifications>(&object))
            if (handler) handler(*notifications);
    };
    handlers_.push_back(subscriber);
    return subscriber;
}

void QVNotificationsStorageServiceImplementation::unsubscribe(
    const std::shared_ptr<QVSubscriber>& subscriber) {
    std::erase(handlers_, subscriber);
}

void QVNotificationsStorageServiceImplementation::fetchInitialContentChunkWithCompletion(
    ContentCompletion completion) {
    fetchInitialNotificationsWithCompletion(
        [weak = weak_from_this(), done = std::move(completion).block()](auto, auto error) {
            auto self = weak.lock();
            done(self ? self->contentObjects_ : std::nullopt, std::move(error));
        });
}

void QVNotificationsStorageServiceImplementation::fetchCurrentContentChunkWithCompletion(
    ContentCompletion completion) {
    fetchCurrentNotificationsWithCompletion(
        [weak = weak_from_this(), done = std::move(completion).block()](auto, auto) {
            auto self = weak.lock();
            done(self ? self->contentObjects_ : std::nullopt, std::nullopt);
        });
}

void QVNotificationsStorageServiceImplementation::fetchNextContentChunkWithCompletion(
    ContentCompletion completion) {
    fetchNextNotificationsWithCompletion(
        [done = std::move(completion).block()](std::optional<Notifications> page, auto error) {
            std::optional<ContentObjects> objects;
            if (page) objects = relatedFeedObjects(*page);
            done(std::move(objects), std::move(error));
        });
}

size_t QVNotificationsStorageServiceImplementation::indexOfContentObject(
    const std::shared_ptr<QVBaseObject>& object) const {
    return QVContentObjects::indexOfObject(contentObjects_, object);
}

void QVNotificationsStorageServiceImplementation::reset() {
    ++generation_;
    chunks_.reset();
    setNotifications(std::nullopt, true);
    paging_.reset();
    answered_ = false;
    error_.reset();
    isOnLastPage_ = false;
}

void QVNotificationsStorageServiceImplementation::markContentAsViewedWithCompletion(
    const std::shared_ptr<QVBaseObject>& object,
    QVCompletion<std::shared_ptr<QVBaseObject>> completion) {
    auto notification = std::dynamic_pointer_cast<QVNotification>(object);
    if (!notification) return;
    const bool wasUnread = !notification->isRead;
    QVRequired(*this, notificationsService, "notificationsService")
        .markNotificationAsReadCompletion(
            notification, [weak = weak_from_this(), object, wasUnread,
                           done = std::move(completion).block()](std::optional<QVError> error) {
                if (auto self = weak.lock()) self->lowerUnreadCountIfUnread(wasUnread);
                done(object, std::move(error));
            });
}

void QVNotificationsStorageServiceImplementation::requestFirstChunk(Reply reply) {
    paging_ = QVNotificationsPaging();
    answered_ = false;
    requestPage(std::move(reply), true);
}

void QVNotificationsStorageServiceImplementation::requestNextChunk(Reply reply) {
    requestPage(std::move(reply), false);
}

QVNextChunkStep QVNotificationsStorageServiceImplementation::nextChunkStep() const {
    if (!paging_ || !answered_) return QVNextChunkStep::FirstChunk;
    if (paging_->from == 0) return QVNextChunkStep::LastChunk;
    return QVNextChunkStep::NextChunk;
}

void QVNotificationsStorageServiceImplementation::requestPage(Reply reply, bool first) {
    QVRequired(*this, notificationsService, "notificationsService")
        .notificationsWithPagingCompletion(
            *paging_, [weak = weak_from_this(), reply = std::move(reply), generation = generation_,
                       first](auto page, auto paging, auto error) {
                auto self = weak.lock();
                if (!self) return;
                if (generation != self->generation_) {
                    reply({std::nullopt, QVSignOutObserver::signedOutError()});
                    return;
                }
                reply(self->applyPage(first, std::move(page), paging, std::move(error)));
            });
}

QVNotificationsStorageServiceImplementation::Outcome
QVNotificationsStorageServiceImplementation::applyPage(bool first,
                                                       std::optional<Notifications> page,
                                                       std::optional<QVNotificationsPaging> paging,
                                                       std::optional<QVError> error) {
    if (error) {
        if (first) {
            error_ = error;
        } else {
            // A failed page leaves the cursor where it was, so paging goes on.
            isOnLastPage_ = false;
        }
        return {std::nullopt, std::move(error)};
    }
    Notifications received = page.value_or(Notifications());
    const QVNotificationsPaging answer = paging.value_or(QVNotificationsPaging{0, 0});
    if (first) {
        setNotifications(received, true);
        paging_ = answer;
        answered_ = true;
        error_.reset();
    } else if (!received.empty()) {
        Notifications all = notifications_.value_or(Notifications());
        all.insert(all.end(), received.begin(), received.end());
        setNotifications(std::move(all), true);
        paging_ = answer;
    }
    isOnLastPage_ = received.size() < answer.limit || answer.from == 0;
    if (first) return {notifications_, std::nullopt};
    return {std::move(received), std::nullopt};
}

void QVNotificationsStorageServiceImplementation::setNotifications(
    std::optional<Notifications> notifications, bool cache) {
    notifications_ = std::move(notifications);
    contentObjects_.reset();
    if (notifications_) contentObjects_ = relatedFeedObjects(*notifications_);
    if (cache) {
        QVRequired(*this, cacheService, "cacheService")
            .cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
                kNotificationsListIdentifier,
                QVContentObjects::baseObjects(notifications_.value_or(Notifications())), nullptr);
    }
}

void QVNotificationsStorageServiceImplementation::didReceiveNotifications(
    const Notifications& notifications) {
    Notifications list = notifications;
    if (notifications_) list.insert(list.end(), notifications_->begin(), notifications_->end());
    setNotifications(std::move(list), true);
    const auto count = static_cast<int64_t>(notifications.size());
    // New ones push the server's list down; a list read to its end stays complete.
    if (paging_ && paging_->from > 0) paging_->from += notifications.size();
    if (notificationsCounter && count > 0)
        notificationsCounter->increaseCountOfUnreadNotificationsBy(count);
    // A copy, so a handler may unsubscribe itself.
    const auto handlers = handlers_;
    for (const auto& handler : handlers) {
        if (handler->handler) handler->handler(std::any(notifications));
    }
}

void QVNotificationsStorageServiceImplementation::lowerUnreadCountIfUnread(bool wasUnread) {
    if (wasUnread && notificationsCounter)
        notificationsCounter->decreaseCountOfUnreadNotificationsBy(1);
}
