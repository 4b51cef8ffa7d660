#pragma once

#include "Classes/BusinessLogic/Models/Messenger/QVSubscriber.h"

#include <cstdint>

enum QVNotificationsListenerSubscriberType : int64_t {
    // The notifications of the Notifications tab.
    QVNotificationsListenerSubscriberTypeNotifications = 0,
    // Those of the feed's notification strip.
    QVNotificationsListenerSubscriberTypeFeedNotifications = 1,
};

// Receives the live notifications of one kind, as a list.
class QVNotificationsListenerSubscriber : public QVSubscriber {
public:
    int64_t type = QVNotificationsListenerSubscriberTypeNotifications;
};
