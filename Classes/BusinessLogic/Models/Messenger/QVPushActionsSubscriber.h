#pragma once

#include "Classes/BusinessLogic/Models/Messenger/QVSubscriber.h"

#include <functional>
#include <memory>

class QVPushNotification;
class QVTaskDisposer;

// A subscription to the Bookmark or Discuss action of a push, and the token to end it. The
// handler finishes its task through the disposer, at once or later.
class QVPushActionsSubscriber : public QVSubscriber {
public:
    std::function<void(const std::shared_ptr<QVPushNotification>& push,
                       const std::shared_ptr<QVTaskDisposer>& disposer)>
        actionsHandler;
};
