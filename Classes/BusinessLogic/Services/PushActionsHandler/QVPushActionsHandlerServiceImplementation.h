#pragma once

#include "Classes/BusinessLogic/Services/PushActionsHandler/QVPushActionsHandlerService.h"

#include <memory>
#include <vector>

class QVQueue;

// Keeps each action's task queue until its last task has finished, however late, so the
// platform's completion handler is always called; an action nobody subscribed to completes at
// once.
class QVPushActionsHandlerServiceImplementation final
    : public QVPushActionsHandlerService,
      public std::enable_shared_from_this<QVPushActionsHandlerServiceImplementation> {
public:
    void handleActionWithTypeForPushNotificationCompletionHandler(
        int64_t type, const std::shared_ptr<QVPushNotification>& push,
        std::function<void()> completionHandler) override;
    std::shared_ptr<QVPushActionsSubscriber>
    subscribeForBookmarkActionsWithHandler(ActionsHandler handler) override;
    std::shared_ptr<QVPushActionsSubscriber>
    subscribeForDiscussActionsWithHandler(ActionsHandler handler) override;
    void unsubscribe(const std::shared_ptr<QVPushActionsSubscriber>& subscriber) override;

    // Actions whose tasks have not all finished.
    size_t runningActionsCount() const { return runningQueues_.size(); }

private:
    static std::shared_ptr<QVPushActionsSubscriber> subscriberWithHandler(ActionsHandler handler);

    std::vector<std::shared_ptr<QVPushActionsSubscriber>> bookmarkSubscribers_;
    std::vector<std::shared_ptr<QVPushActionsSubscriber>> discussSubscribers_;
    std::vector<std::shared_ptr<QVQueue>> runningQueues_;
};
