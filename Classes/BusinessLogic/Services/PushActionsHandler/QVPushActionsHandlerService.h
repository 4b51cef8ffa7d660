#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class QVPushActionsSubscriber;
class QVPushNotification;
class QVTaskDisposer;

// The action a member picked on a push; any other value selects nobody.
enum QVPushActionType : int64_t {
    QVPushActionTypeDiscuss = 1,
    QVPushActionTypeBookmark = 2,
};

// Hands a picked push action to its subscribers and calls the platform's completion handler once
// every one of them has finished. Main thread only.
class QVPushActionsHandlerService {
public:
    using ActionsHandler = std::function<void(const std::shared_ptr<QVPushNotification>& push,
                                              const std::shared_ptr<QVTaskDisposer>& disposer)>;

    virtual ~QVPushActionsHandlerService() = default;

    virtual void handleActionWithTypeForPushNotificationCompletionHandler(
        int64_t type, const std::shared_ptr<QVPushNotification>& push,
        std::function<void()> completionHandler) = 0;
    virtual std::shared_ptr<QVPushActionsSubscriber>
    subscribeForBookmarkActionsWithHandler(ActionsHandler handler) = 0;
    virtual std::shared_ptr<QVPushActionsSubscriber>
    subscribeForDiscussActionsWithHandler(ActionsHandler handler) = 0;
    virtual void unsubscribe(const std::shared_ptr<QVPushActionsSubscriber>& subscriber) = 0;
};
