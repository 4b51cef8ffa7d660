/*
 * Connects the platform's push registration to the publish/subscribe gateway and passes arriving
 * pushes to listeners. The device token and the wish to send it can come in either order, and the
 * gateway is asked once both are present. Pushes and held pushes share one delivery path, which
 * either calls the listeners or keeps the push for a later attempt. Picked actions take a separate
 * path to the push-actions handler.
 */
#include "Classes/BusinessLogic/Services/PushNotifications/QVPushNotificationsServiceImplementation.h"

#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotification.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationsListener.h"
#include "Classes/BusinessLogic/Models/State/QVApplicationState.h"
#include "Classes/BusinessLogic/Services/ApplicationStateStorage/QVApplicationStateStorageService.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubService.h"
#include "Classes/BusinessLogic/Services/PushActionsHandler/QVPushActionsHandlerService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Device/Application.h"
#include "Platform/Device/UserNotificationCategory.h"
#include "Platform/Device/UserNotificationSettings.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/LocalizedString.h"

#include <algorithm>

namespace {

constexpr const char* kPushChannelName = "notifications";

// Handled in the background, whereas the discuss action brings the application to the foreground.
// The identifier is the same key that the action handling below compares with, so the two must
// change together.
platform::UserNotificationAction bookmarkAction() {
    return {QVBookmarkActionKey, QVLocalizedString("Bookmark"),
            platform::UserNotificationAction::ActivationMode::Background, false, false};
}

platform::UserNotificationAction discussAction() {
    return {QVDiscussActionKey, QVLocalizedString("Discuss"),
            platform::UserNotificationAction::ActivationMode::Foreground, true, false};
}

} // namespace

bool QVPushNotificationsServiceImplementation::isRegisteredForPushNotifications() const {
    return platform::Application::shared()->isRegisteredForRemoteNotifications();
}

std::shared_ptr<QVPushNotificationsListener>
QVPushNotificationsServiceImplementation::addPushNotificationsWithHandler(Handler handler) {
    auto listener = std::make_shared<QVPushNotificationsListener>();
    listener->handler = std::move(handler);
    listeners_.push_back(listener);
    return listener;
}

void QVPushNotificationsServiceImplementation::unsubscribe(
    const std::shared_ptr<QVPushNotificationsListener>& listener) {
    if (listener) std::erase(listeners_, listener);
}

void QVPushNotificationsServiceImplementation::registerForPushNotifications() {
    platform::UserNotificationSettings settings;
    settings.types = platform::UserNotificationSettings::TypeBadge |
                     platform::UserNotificationSettings::TypeSound |
                     platform::UserNotificationSettings::TypeAlert;
    settings.categories = userNotificationsCategories();
    auto application = platform::Application::shared();
    application->registerUserNotificationSettings(settings);
    application->registerForRemoteNotifications();
    // Records that registration was asked for, not that it succeeded: the token or the failure
    // arrives later through its own call. Until unregistering clears it, enabling again does not
    // ask the platform a second time.
    didRegisterForPushNotifications_ = true;
}

void QVPushNotificationsServiceImplementation::handlePushNotification(
    const std::shared_ptr<const nlohmann::json>& payload) {
    if (payload) handlePushNotificationIgnoringApplicationState(*payload, false);
}

void QVPushNotificationsServiceImplementation::handlePendingPushNotifications() {
    if (!pendingPushNotification_) return;
    // The held push goes back through its dictionary form and is parsed again. Passing true skips
    // the check for an active application; the checks for a listener and a signed-in member still
    // apply, so the push may simply be held again.
    handlePushNotificationIgnoringApplicationState(
        pendingPushNotification_->dictionaryRepresentation(), true);
}

void QVPushNotificationsServiceImplementation::handlePushRegistrationWithToken(
    const std::string& deviceToken) {
    // Stored before the call below, which reads the token from here. If receiving was not enabled
    // yet, the token just waits for that.
    token_ = deviceToken;
    sendDeviceTokenIfNeeded();
    // Only the length is logged, which keeps the token itself out of the log.
    platform::Console::log("[PUSH TOKEN] " + std::to_string(deviceToken.size()) + " bytes");
}

void QVPushNotificationsServiceImplementation::handlePushRegistrationFailureWithError(
    const QVError& error) {
    platform::Console::log("[PUSH REGISTRATION FAILED] " + platform::Console::describe(error));
}

void QVPushNotificationsServiceImplementation::
    handleActionWithIdentifierForRemoteNotificationCompletionHandler(
        const std::string& identifier, const nlohmann::json& payload,
        std::function<void()> completionHandler) {
    int64_t type = 0;
    if (identifier == QVDiscussActionKey) type = QVPushActionTypeDiscuss;
    if (identifier == QVBookmarkActionKey) type = QVPushActionTypeBookmark;
    // Zero is neither action's value (discuss is 1, bookmark is 2), so it marks an identifier that
    // matched nothing.
    if (!type) return;
    // A payload that is not a JSON object, such as an array, is replaced by an empty object before
    // the push is built.
    auto push = BaseObject::objectWithProperties<QVPushNotification>(
        payload.is_object() ? payload : nlohmann::json::object());
    QVRequired(*this, pushActionsHandler, "pushActionsHandler")
        .handleActionWithTypeForPushNotificationCompletionHandler(type, push,
                                                                  std::move(completionHandler));
}

void QVPushNotificationsServiceImplementation::enablePushNotificationsReceiving() {
    // Set before registering, so a token that arrives at any point from here on is sent. A token
    // already known is sent by the last call instead.
    willSendDeviceToken_ = true;
    if (!didRegisterForPushNotifications_) registerForPushNotifications();
    sendDeviceTokenIfNeeded();
}

void QVPushNotificationsServiceImplementation::disablePushNotificationsReceiving() {
    // Nothing to remove unless the gateway was asked at least once and the token is still held.
    if (!didRegisterForPubnubPushNotifications_ || !token_) return;
    QVRequired(*this, pubNubService, "pubNubService")
        .unsubscribeFormPushNotificationsOnChannelWithNameWithDeviceToken(kPushChannelName,
                                                                          *token_);
}

void QVPushNotificationsServiceImplementation::unregisterFromPushNotifications() {
    // Must come before the token is dropped: without a token it returns early, and the gateway
    // would keep the subscription.
    disablePushNotificationsReceiving();
    didRegisterForPushNotifications_ = false;
    token_.reset();
    pendingPushNotification_.reset();
}

std::vector<platform::UserNotificationCategory>
QVPushNotificationsServiceImplementation::userNotificationsCategories() {
    return {{QVAllActionsCategoryKey, {discussAction(), bookmarkAction()}, {}},
            {QVBookmarkActionCategoryKey, {bookmarkAction()}, {}},
            {QVDiscussActionCategoryKey, {discussAction()}, {}}};
}

void QVPushNotificationsServiceImplementation::sendDeviceTokenIfNeeded() {
    // Called both when receiving is enabled and when a token arrives. With enabling first, that
    // call returns here for lack of a token and the token's arrival sends it; with the token
    // first, the roles swap.
    if (!willSendDeviceToken_ || !token_) return;
    // Counted as soon as it is asked for: a disable before the gateway has answered must still
    // remove it.
    didRegisterForPubnubPushNotifications_ = true;
    QVRequired(*this, pubNubService, "pubNubService")
        .subscribeForPushNotificationsOnChannelWithNameWithDeviceTokenCompletion(kPushChannelName,
                                                                                 *token_, {});
}

void QVPushNotificationsServiceImplementation::handlePushNotificationIgnoringApplicationState(
    const nlohmann::json& payload, bool ignoringApplicationState) {
    auto application = platform::Application::shared();
    // A push that arrives while the application is active is dropped here, neither delivered nor
    // held.
    if (!ignoringApplicationState &&
        application->applicationState() == platform::ApplicationState::Active)
        return;
    auto push = BaseObject::objectWithProperties<QVPushNotification>(
        payload.is_object() ? payload : nlohmann::json::object());
    if (!push) return;
    if (listeners_.empty() || !isAuthorized()) {
        // There is room for one push, so a newer one replaces the one already held. The badge is
        // left as it is, since it is cleared only on delivery.
        pendingPushNotification_ = push;
        return;
    }
    application->setApplicationIconBadgeNumber(0);
    // Iterates over a copy, so a handler may add or unsubscribe listeners without disturbing the
    // loop. A listener removed during the delivery still gets this push, and one added during it
    // does not.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        if (listener->handler) listener->handler(push);
    }
    // Reached only after a delivery; a push that had to be held returned earlier and stays
    // pending.
    pendingPushNotification_.reset();
}

bool QVPushNotificationsServiceImplementation::isAuthorized() const {
    // Without a storage or a stored state, nobody counts as signed in, so pushes are held rather
    // than delivered.
    auto state = applicationStateStorage ? applicationStateStorage->applicationState() : nullptr;
    return state && state->authorized;
}
