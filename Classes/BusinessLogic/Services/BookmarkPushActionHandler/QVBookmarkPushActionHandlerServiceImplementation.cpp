/*
 * Turns a picked Bookmark action into an add request for the push's item. startListenPushActions
 * subscribes a handler that passes the payload on, and ensureSession must succeed before
 * bookmarksService is called. The task disposer travels along the whole way: it is finished at
 * once when nothing is sent, otherwise from the completion of the add.
 */
#include "Classes/BusinessLogic/Services/BookmarkPushActionHandler/QVBookmarkPushActionHandlerServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotification.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationAppPayload.h"
#include "Classes/BusinessLogic/Services/Bookmarks/QVBookmarksService.h"
#include "Classes/BusinessLogic/Services/PushActionsHandler/QVPushActionsHandlerService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStoragePrivate.h"
#include "Classes/Core/Utils/QVQueue/QVTaskDisposer.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Foundation/JSON.h"

void QVBookmarkPushActionHandlerServiceImplementation::startListenPushActions() {
    subscriber_ =
        QVRequired(*this, pushActionsHandler, "pushActionsHandler")
            .subscribeForBookmarkActionsWithHandler(
                [weak = weak_from_this()](const std::shared_ptr<QVPushNotification>& push,
                                          const std::shared_ptr<QVTaskDisposer>& disposer) {
                    auto self = weak.lock();
                    // The subscription holds only a weak reference, so an action may arrive after
                    // this object is gone; its task must still be finished.
                    if (!self) return disposer->finishTask();
                    self->handlePushNotificationPayloadDisposer(push ? push->appPayload : nullptr,
                                                                disposer);
                });
}

void QVBookmarkPushActionHandlerServiceImplementation::stopListen() {
    if (pushActionsHandler && subscriber_) pushActionsHandler->unsubscribe(subscriber_);
    subscriber_.reset();
}

void QVBookmarkPushActionHandlerServiceImplementation::handlePushNotificationPayloadDisposer(
    const std::shared_ptr<QVPushNotificationAppPayload>& payload,
    const std::shared_ptr<QVTaskDisposer>& disposer) {
    // The payload is tested first, so a push that has none does not trigger a restore.
    if (!payload || !ensureSession()) return disposer->finishTask();
    QVRequired(*this, bookmarksService, "bookmarksService")
        .addObjectToBookmarksWithUniqueIDTypeCompletion(
            payload->uniqueID, payload->type,
            [disposer](std::shared_ptr<QVBookmarkInfo>, std::optional<QVError>) {
                // Success and failure end alike, and only once the answer is in.
                disposer->finishTask();
            });
}

bool QVBookmarkPushActionHandlerServiceImplementation::ensureSession() {
    auto& sessions = QVRequired(*this, sessionStorage, "sessionStorage");
    if (sessions.session()) return true;
    auto data = sessions.cachedSessionData();
    auto restorer = std::dynamic_pointer_cast<QVSessionStoragePrivate>(sessionStorage);
    if (!data || !restorer) return false;
    // An error from the restore means false, and session() is asked again because a restore
    // without an error must also have left a session.
    return !restorer->restoreSessionWithData(*data) && sessions.session();
}
