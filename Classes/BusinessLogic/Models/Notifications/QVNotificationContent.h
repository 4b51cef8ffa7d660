#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"

#include <optional>
#include <string>

// The text parts of a notification.
class QVNotificationContent : public QVModel<QVNotificationContent, QVBaseObject> {
public:
    platform::OptionalURL imageURL;
    std::optional<std::string> title;
    // The body text ("description").
    std::optional<std::string> summary;
    // The member who caused the notification; the row makes the name a profile link.
    std::optional<std::string> triggerProfileUniqueID;
    std::optional<std::string> triggerProfileName;
    std::optional<std::string> itemTitle;
    // The wording of what happened.
    std::optional<std::string> actionTitle;

    static const ObjectMapping& objectMapping();
};
