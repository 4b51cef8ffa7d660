#pragma once

#include "Classes/BusinessLogic/Services/BookmarkPushActionHandler/QVBookmarkPushActionHandlerService.h"

#include <memory>

class QVBookmarksService;
class QVPushActionsHandlerService;
class QVPushActionsSubscriber;
class QVPushNotificationAppPayload;
class QVSessionStorage;
class QVTaskDisposer;

// Restores the kept session when the action launched the application; without one the bookmark
// is not sent at all, since the server would take it without the member's token. The task
// finishes whatever the outcome.
class QVBookmarkPushActionHandlerServiceImplementation final
    : public QVBookmarkPushActionHandlerService,
      public std::enable_shared_from_this<QVBookmarkPushActionHandlerServiceImplementation> {
public:
    std::shared_ptr<QVSessionStorage> sessionStorage;
    std::shared_ptr<QVBookmarksService> bookmarksService;
    std::shared_ptr<QVPushActionsHandlerService> pushActionsHandler;

    void startListenPushActions() override;
    void stopListen() override;

    void handlePushNotificationPayloadDisposer(
        const std::shared_ptr<QVPushNotificationAppPayload>& payload,
        const std::shared_ptr<QVTaskDisposer>& disposer);

private:
    // True when a session is current, restored from the keychain if need be.
    bool ensureSession();

    std::shared_ptr<QVPushActionsSubscriber> subscriber_;
};
