#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Interactor/QVFeedNotificationsInteractorInput.h"

#include <memory>
#include <string>

class QVArbitraryRequestService;
class QVFeedNotificationsInteractorOutput;
class QVNotificationsService;

// The strip's server calls: deleting and marking notifications, and an action's API call.
// Completions reach the output on the main queue; a late one for a closed feed finds nobody.
class QVFeedNotificationsInteractor final
    : public QVFeedNotificationsInteractorInput,
      public std::enable_shared_from_this<QVFeedNotificationsInteractor> {
public:
    static constexpr const char* kErrorDomain = "com.quovana.feednotifications";
    static constexpr int64_t kRefusedURLErrorCode = -1;

    std::weak_ptr<QVFeedNotificationsInteractorOutput> output;
    std::shared_ptr<QVNotificationsService> feedNotificationsService;
    std::shared_ptr<QVArbitraryRequestService> arbitraryRequestService;
    // The REST API's base URL: an action's call goes only to its origin, since it carries the
    // member's credentials.
    std::string apiBaseURLString;

    void markFeedNotificationAsRead(const std::shared_ptr<QVNotification>& notification) override;
    void deleteFeedNotification(const std::shared_ptr<QVNotification>& notification) override;
    void performAPIRequestWithActionFromNotification(
        const std::shared_ptr<QVNotificationAction>& action,
        const std::shared_ptr<QVNotification>& notification) override;
};
