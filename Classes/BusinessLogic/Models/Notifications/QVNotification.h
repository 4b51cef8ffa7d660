#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <memory>
#include <optional>
#include <vector>

class QVFeedObject;
class QVNotificationAction;
class QVNotificationContent;

// The type word of a notification that announces a feed update.
inline constexpr const char* kQVNotificationTypeFeedUpdate = "NMSG_SYS_FEED_UPDATE";

// One notification, for the feed's strip (actionable ones and feed updates) or the Notifications
// tab (the others). `uniqueID` is the notification identifier ("id").
class QVNotification : public QVModel<QVNotification, QVBaseObject> {
public:
    bool isRead = false;
    bool isActionable = false;
    std::shared_ptr<QVNotificationContent> content;
    // The buttons and the tap action, in server order.
    std::optional<std::vector<std::shared_ptr<QVNotificationAction>>> actions;
    // The content object the notification is about.
    std::shared_ptr<QVFeedObject> relatedFeedObject;
    // Local: a read or delete request for this notification is running.
    bool isOperationPending = false;

    static const ObjectMapping& objectMapping();
};
