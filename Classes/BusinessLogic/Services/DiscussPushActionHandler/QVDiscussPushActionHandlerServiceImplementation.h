/*
 * Declares the Discuss action handler together with the one-place store for an action that has to
 * wait. The subscription feeds the store, and the authorization state decides whether it is
 * emptied at once.
 */
#pragma once

#include "Classes/BusinessLogic/Services/DiscussPushActionHandler/QVDiscussPushActionHandlerService.h"

#include <memory>

class QVApplicationStateStorageService;
class QVLinkService;
class QVPushActionsHandlerService;
class QVPushActionsSubscriber;
class QVPushNotification;
class QVPushNotificationAppPayload;
class QVTaskDisposer;

// Holds one Discuss action until a member is signed in; a newer one replaces it and the replaced
// one finishes unopened, as does a held one at sign-out.
class QVDiscussPushActionHandlerServiceImplementation final
    : public QVDiscussPushActionHandlerService,
      public std::enable_shared_from_this<QVDiscussPushActionHandlerServiceImplementation> {
public:
    // Required for starting to listen; stopping without it does nothing but forget the subscriber.
    std::shared_ptr<QVPushActionsHandlerService> pushActionsHandler;
    std::shared_ptr<QVLinkService> linkService;
    std::shared_ptr<QVApplicationStateStorageService> applicationStateStorage;

    void startListenPushActions() override;
    void stopListen() override;
    void handlePendingActions() override;
    void dropPendingActions() override;

    void handlePushNotificationWithTaskDisposer(const std::shared_ptr<QVPushNotification>& push,
                                                const std::shared_ptr<QVTaskDisposer>& disposer);
    // Refers to the field itself, so it turns null once the action is handled or dropped; copy the
    // pointer to keep the push.
    const std::shared_ptr<QVPushNotification>& pendingPushNotification() const {
        return pendingPushNotification_;
    }

private:
    void handlePushNotificationPayloadDisposer(
        const std::shared_ptr<QVPushNotificationAppPayload>& payload,
        const std::shared_ptr<QVTaskDisposer>& disposer);

    // Kept because unsubscribing needs it.
    std::shared_ptr<QVPushActionsSubscriber> subscriber_;
    std::shared_ptr<QVPushNotification> pendingPushNotification_;
    // Set and cleared together with the push; its task is finished whenever it leaves this field.
    std::shared_ptr<QVTaskDisposer> pendingTaskDisposer_;
};
