/*
 * Carries out the server side of the strip: marking a notification as read, deleting it and making
 * an action's API call. Each method hands the work to an injected service and reports the outcome
 * to the output with the objects it was given. An action's URL is first checked against the API
 * base, and a refused one never reaches the service. Completions find the interactor through
 * weak_from_this, so it has to be owned by a shared_ptr.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Interactor/QVFeedNotificationsInteractor.h"

#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationAction.h"
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Services/ArbitraryRequest/QVArbitraryRequestService.h"
#include "Classes/BusinessLogic/Services/Notifications/QVNotificationsService.h"
#include "Classes/Core/Requests/QVCredentialPolicy.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Interactor/QVFeedNotificationsInteractorOutput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/URL.h"

void QVFeedNotificationsInteractor::markFeedNotificationAsRead(
    const std::shared_ptr<QVNotification>& notification) {
    QVRequired(*this, feedNotificationsService, "feedNotificationsService")
        .markNotificationAsReadCompletion(
            notification, [weak = weak_from_this(), notification](std::optional<QVError> error) {
                // Interactor and output are both held weakly: if either is gone the answer is
                // dropped, and a pending call does not keep a closed feed alive.
                auto self = weak.lock();
                auto target = self ? self->output.lock() : nullptr;
                if (!target) return;
                if (error)
                    target->didFailToMarkFeedNotificationAsReadError(notification, *error);
                else
                    target->didMarkFeedNotificationAsRead(notification);
            });
}

void QVFeedNotificationsInteractor::deleteFeedNotification(
    const std::shared_ptr<QVNotification>& notification) {
    // The lambda's own shared_ptr keeps the notification alive until the answer, so the output
    // gets back the very object it asked to delete.
    QVRequired(*this, feedNotificationsService, "feedNotificationsService")
        .deleteNotificationCompletion(
            notification, [weak = weak_from_this(), notification](std::optional<QVError> error) {
                auto self = weak.lock();
                auto target = self ? self->output.lock() : nullptr;
                if (!target) return;
                if (error)
                    target->didFailToDeleteFeedNotificationError(notification, *error);
                else
                    target->didDeleteFeedNotification(notification);
            });
}

void QVFeedNotificationsInteractor::performAPIRequestWithActionFromNotification(
    const std::shared_ptr<QVNotificationAction>& action,
    const std::shared_ptr<QVNotification>& notification) {
    auto& service = QVRequired(*this, arbitraryRequestService, "arbitraryRequestService");
    const auto apiBase = platform::URL::parse(apiBaseURLString);
    // A null action counts as one without a URL and so ends in the refusal below.
    const platform::OptionalURL apiURL = action ? action->apiURL : platform::OptionalURL{};
    // The order matters: the policy check dereferences both URLs, so their presence is tested
    // first.
    if (!apiURL || !apiBase || !QVCredentialPolicy::mayCarryCredentials(*apiURL, *apiBase)) {
        QVError error{kErrorDomain,
                      kRefusedURLErrorCode,
                      {{kQVLocalizedDescriptionKey,
                        QVLocalizedString("This action cannot be completed in the app.")}}};
        // The refusal is reported before this method returns, and isOperationPending is left
        // untouched because no request was started.
        if (auto target = output.lock())
            target->didFailNotificationActionFromNotificationWithErrorMessage(
                action, notification, error, error.localizedDescription());
        return;
    }
    // Set before the request starts, so that even an immediate completion clears it afterwards and
    // not the other way round.
    if (notification) notification->isOperationPending = true;
    // The origin was checked to be the API's own, so its port stays with it.
    std::string origin(apiURL->scheme());
    origin += "://";
    origin += apiURL->host();
    // Port 8443 adds ":8443"; a URL without a port adds nothing.
    if (apiURL->port()) origin += ":" + std::to_string(*apiURL->port());
    std::string path(apiURL->percentEncodedPath());
    // Dropping one trailing slash before adding one keeps it from doubling: "/v1/accept" and
    // "/v1/accept/" both give "/v1/accept/", and an empty path gives "/".
    if (!path.empty() && path.back() == '/') path.pop_back();
    path += "/";
    service.performRequestWithBaseURLPathCompletion(
        *platform::URL::parse(origin), path,
        [weak = weak_from_this(), action,
         notification](std::shared_ptr<const platform::JSONDocument>,
                       std::shared_ptr<QVResponseStatus> status, std::optional<QVError> error) {
            // Cleared before the weak pointers are checked, so the notification does not stay
            // pending when the feed has closed in the meantime.
            if (notification) notification->isOperationPending = false;
            auto self = weak.lock();
            auto target = self ? self->output.lock() : nullptr;
            if (!target) return;
            if (error) {
                // The server's own message wins if it has text; otherwise the error's description
                // is used, so a failure comes with a string in either case.
                const std::string message = status && status->message && !status->message->empty()
                                                ? *status->message
                                                : error->localizedDescription();
                target->didFailNotificationActionFromNotificationWithErrorMessage(
                    action, notification, *error, message);
            } else {
                // A success without a status, or with a status that has no message, reports no
                // message.
                target->didCompleteNotificationActionFromNotificationMessage(
                    action, notification, status ? status->message : std::nullopt);
            }
        });
}
