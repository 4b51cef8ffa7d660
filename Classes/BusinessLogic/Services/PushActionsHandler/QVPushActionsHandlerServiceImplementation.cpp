/*
 * Turns one picked action into a queue with one task per matching subscriber, and reports back
 * when that queue completes. Subscribing adds to one of two lists, and the action type decides
 * which list is read. The running queues are held here, and each is let go by its own completion.
 */
#include "Classes/BusinessLogic/Services/PushActionsHandler/QVPushActionsHandlerServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Messenger/QVPushActionsSubscriber.h"
#include "Classes/Core/Utils/QVQueue/QVQueue.h"

#include <algorithm>

void QVPushActionsHandlerServiceImplementation::
    handleActionWithTypeForPushNotificationCompletionHandler(
        int64_t type, const std::shared_ptr<QVPushNotification>& push,
        std::function<void()> completionHandler) {
    // A copy taken at this moment decides who takes part. Type 1 reads the discuss list and type 2
    // the bookmark list; a type such as 3 matches neither, stays empty and completes at once.
    std::vector<std::shared_ptr<QVPushActionsSubscriber>> subscribers;
    if (type == QVPushActionTypeDiscuss) subscribers = discussSubscribers_;
    if (type == QVPushActionTypeBookmark) subscribers = bookmarkSubscribers_;
    if (subscribers.empty()) {
        if (completionHandler) completionHandler();
        return;
    }
    auto queue = std::make_shared<QVQueue>();
    for (const auto& subscriber : subscribers) {
        // The task holds the subscriber itself, so one unsubscribed after this point is still
        // called for this action.
        queue->addTaskWithHandler([subscriber, push](std::shared_ptr<QVTaskDisposer> disposer) {
            if (subscriber->actionsHandler) subscriber->actionsHandler(push, disposer);
        });
    }
    // Stored before the start, so the completion finds an entry to erase however early it runs.
    runningQueues_.push_back(queue);
    queue->startWithCompletionHandler(
        [weak = weak_from_this(), raw = queue.get(), completionHandler] {
            // The raw pointer is only compared with the stored queues, never dereferenced.
            if (auto self = weak.lock())
                std::erase_if(self->runningQueues_,
                              [raw](const auto& running) { return running.get() == raw; });
            if (completionHandler) completionHandler();
        });
}

std::shared_ptr<QVPushActionsSubscriber>
QVPushActionsHandlerServiceImplementation::subscribeForBookmarkActionsWithHandler(
    ActionsHandler handler) {
    auto subscriber = subscriberWithHandler(std::move(handler));
    bookmarkSubscribers_.push_back(subscriber);
    return subscriber;
}

std::shared_ptr<QVPushActionsSubscriber>
QVPushActionsHandlerServiceImplementation::subscribeForDiscussActionsWithHandler(
    ActionsHandler handler) {
    auto subscriber = subscriberWithHandler(std::move(handler));
    discussSubscribers_.push_back(subscriber);
    return subscriber;
}

void QVPushActionsHandlerServiceImplementation::unsubscribe(
    const std::shared_ptr<QVPushActionsSubscriber>& subscriber) {
    // The caller need not say which action the subscriber was for; a list that lacks it is left
    // unchanged.
    std::erase(bookmarkSubscribers_, subscriber);
    std::erase(discussSubscribers_, subscriber);
}

std::shared_ptr<QVPushActionsSubscriber>
QVPushActionsHandlerServiceImplementation::subscriberWithHandler(ActionsHandler handler) {
    auto subscriber = std::make_shared<QVPushActionsSubscriber>();
    subscriber->actionsHandler = std::move(handler);
    return subscriber;
}
