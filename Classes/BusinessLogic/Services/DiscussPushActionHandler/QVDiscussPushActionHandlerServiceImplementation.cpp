/*
 * Takes Discuss actions from the push actions handler and passes their links to the link service
 * once a member is signed in. An action is first stored as a pair of push and task disposer, then
 * handled at once or left for a later call of handlePendingActions. Stopping the subscription
 * leaves a stored action in place; dropPendingActions is what discards it.
 */
#include "Classes/BusinessLogic/Services/DiscussPushActionHandler/QVDiscussPushActionHandlerServiceImplementation.h"

#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotification.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationAppPayload.h"
#include "Classes/BusinessLogic/Models/State/QVApplicationState.h"
#include "Classes/BusinessLogic/Services/ApplicationStateStorage/QVApplicationStateStorageService.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkService.h"
#include "Classes/BusinessLogic/Services/PushActionsHandler/QVPushActionsHandlerService.h"
#include "Classes/Core/Utils/QVQueue/QVTaskDisposer.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

#include <utility>

void QVDiscussPushActionHandlerServiceImplementation::startListenPushActions() {
    subscriber_ =
        QVRequired(*this, pushActionsHandler, "pushActionsHandler")
            .subscribeForDiscussActionsWithHandler(
                [weak = weak_from_this()](const std::shared_ptr<QVPushNotification>& push,
                                          const std::shared_ptr<QVTaskDisposer>& disposer) {
                    auto self = weak.lock();
                    // With the service gone nobody else would finish the task, so it ends here.
                    if (!self) return disposer->finishTask();
                    self->handlePushNotificationWithTaskDisposer(push, disposer);
                });
}

void QVDiscussPushActionHandlerServiceImplementation::stopListen() {
    if (pushActionsHandler && subscriber_) pushActionsHandler->unsubscribe(subscriber_);
    subscriber_.reset();
}

void QVDiscussPushActionHandlerServiceImplementation::handlePushNotificationWithTaskDisposer(
    const std::shared_ptr<QVPushNotification>& push,
    const std::shared_ptr<QVTaskDisposer>& disposer) {
    // If A is held when B arrives, A's task finishes now and only B's link can still be opened.
    if (auto replaced = std::exchange(pendingTaskDisposer_, disposer)) replaced->finishTask();
    pendingPushNotification_ = push;
    // Without a storage or a state the member counts as signed out, and the action stays held.
    auto state = applicationStateStorage ? applicationStateStorage->applicationState() : nullptr;
    if (state && state->authorized) handlePendingActions();
}

void QVDiscussPushActionHandlerServiceImplementation::handlePendingActions() {
    if (!pendingPushNotification_ || !pendingTaskDisposer_) return;
    // Both fields are emptied before the link is handled, so a second call, even one made while
    // the link opens, finds nothing and the link is not opened twice.
    auto push = std::exchange(pendingPushNotification_, nullptr);
    auto disposer = std::exchange(pendingTaskDisposer_, nullptr);
    handlePushNotificationPayloadDisposer(push->appPayload, disposer);
}

void QVDiscussPushActionHandlerServiceImplementation::dropPendingActions() {
    pendingPushNotification_.reset();
    if (auto disposer = std::exchange(pendingTaskDisposer_, nullptr)) disposer->finishTask();
}

void QVDiscussPushActionHandlerServiceImplementation::handlePushNotificationPayloadDisposer(
    const std::shared_ptr<QVPushNotificationAppPayload>& payload,
    const std::shared_ptr<QVTaskDisposer>& disposer) {
    if (payload && payload->discussDeeplink)
        QVRequired(*this, linkService, "linkService")
            .handleURL(payload->discussDeeplink.optional());
    // Reached with or without a link, so a push that has no payload still finishes its task.
    disposer->finishTask();
}
