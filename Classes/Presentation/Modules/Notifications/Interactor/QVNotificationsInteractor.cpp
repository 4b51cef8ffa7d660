/*
 * Forwards the presenter's requests to the notifications storage and turns the storage's
 * completions into calls on `output`. Single requests capture the interactor weakly, so an answer
 * that arrives after the screen is gone is dropped. The live subscription instead captures it
 * strongly and must be ended by `unsubscribeFromNotifications`, which the presenter calls from its
 * destructor. Reading everything and asking for the total report nothing back.
 */
#include "Classes/Presentation/Modules/Notifications/Interactor/QVNotificationsInteractor.h"

#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Services/NotificationsStorage/QVNotificationsStorageService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Notifications/Interactor/QVNotificationsInteractorOutput.h"

// The single way to the storage for requests; it passes the field's name along with the pointer so
// that the check can identify the dependency.
QVNotificationsStorageService& QVNotificationsInteractor::storage() {
    return QVRequired(*this, notificationsStorageService, "notificationsStorageService");
}

// The handler keeps the interactor while the subscription lasts.
void QVNotificationsInteractor::subscribeForNotifications() {
    notificationsSubscriber = storage().subscribeForNotificationsWithHandler(
        [self = shared_from_this()](const Notifications& notifications) {
            // `output` is weak and is locked for each delivery, so a notice arriving once the
            // presenter is gone is ignored.
            if (auto out = self->output.lock()) out->didReceiveNotifications(notifications);
        });
}

// Can be called without a subscription or twice in a row: the subscriber is cleared at the end, so
// a second call finds nothing to cancel. It tests the service pointer itself instead of going
// through `storage()`, since it also runs during the presenter's destruction.
void QVNotificationsInteractor::unsubscribeFromNotifications() {
    if (notificationsSubscriber && notificationsStorageService)
        notificationsStorageService->unsubscribe(notificationsSubscriber);
    notificationsSubscriber.reset();
}

// The storage counts in signed numbers and the output in unsigned ones, so a count of -1 is
// reported as 0 rather than wrapping to a huge value; 3 stays 3.
void QVNotificationsInteractor::fetchNotificationsCount() {
    storage().notificationsCountWithCompletion(
        [weak = weak_from_this()](int64_t count, std::optional<QVError> error) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (!out) return;
            if (error)
                out->didFailToFetchNotificationsCountWithError(*error);
            else
                out->didFetchNotificationsCount(count > 0 ? static_cast<uint64_t>(count) : 0);
        });
    // The total is requested but its answer is ignored; the badge depends only on the count above.
    storage().totalNotificationsCountWithCompletion([](int64_t, std::optional<QVError>) {});
}

// A missing page without an error is passed on as an empty one, so the presenter gets either a
// page or an error.
void QVNotificationsInteractor::fetchInitialNotificationsPage() {
    storage().fetchInitialNotificationsWithCompletion(
        [weak = weak_from_this()](auto page, std::optional<QVError> error) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (!out) return;
            if (error)
                out->didFailToFetchInitialNotificationsPageWithError(*error);
            else
                out->didFetchInitialNotificationsPage(page.value_or(Notifications{}));
        });
}

void QVNotificationsInteractor::fetchNextNotificationsPage() {
    storage().fetchNextNotificationsWithCompletion(
        [weak = weak_from_this()](auto page, std::optional<QVError> error) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (!out) return;
            if (error)
                out->didFailToFetchNextNotificationsPageWithError(*error);
            else
                out->didFetchNextNotificationsPage(page.value_or(Notifications{}));
        });
}

// Unlike the page requests, an error here is swallowed and the presenter hears nothing.
void QVNotificationsInteractor::fetchCachedNotifications() {
    storage().fetchCurrentNotificationsWithCompletion(
        [weak = weak_from_this()](auto list, std::optional<QVError> error) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (out && !error) out->didFetchCachedNotifications(list.value_or(Notifications{}));
        });
}

// The notification is captured too, so that a failure can name the one it concerns.
void QVNotificationsInteractor::markNotificationAsRead(
    const std::shared_ptr<QVNotification>& notification) {
    storage().markContentAsViewedWithCompletion(
        notification,
        [weak = weak_from_this(), notification](auto viewed, std::optional<QVError> error) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (!out) return;
            if (error) {
                out->didFailToMarkNotificationAsReadWithError(notification, *error);
                return;
            }
            // The storage answers with a general content object; if that is null or no
            // notification, the one originally passed in is reported instead.
            auto read = std::dynamic_pointer_cast<QVNotification>(viewed);
            out->didMarkNotificationAsRead(read ? read : notification);
        });
}

// The completion's first value is ignored; both outcomes report the notification the caller passed
// in.
void QVNotificationsInteractor::deleteNotification(
    const std::shared_ptr<QVNotification>& notification) {
    storage().deleteContentWithCompletion(
        notification, [weak = weak_from_this(), notification](auto, std::optional<QVError> error) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (!out) return;
            if (error)
                out->didFailToDeleteNotificationWithError(notification, *error);
            else
                out->didDeleteNotification(notification);
        });
}

// Fire and forget: neither success nor failure reaches the presenter.
void QVNotificationsInteractor::performReadingAllNotifications(const Notifications& notifications) {
    storage().markAllNotificationsAsReadCompletion(notifications, [](std::optional<QVError>) {});
}

size_t QVNotificationsInteractor::indexOfObject(const std::shared_ptr<QVBaseObject>& object) {
    return storage().indexOfContentObject(object);
}

bool QVNotificationsInteractor::isNextPageAvailable() {
    return storage().canFetchNextContentChunk();
}
