#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"

#include <cstdint>
#include <optional>
#include <string>

enum QVNotificationActionBehavior : int32_t {
    // The client calls `apiURL`.
    QVNotificationActionBehaviorAPICall = 0,
    // The client opens `iosURL` inside the application.
    QVNotificationActionBehaviorInternalRedirect = 1,
};

enum QVNotificationActionType : int32_t {
    // Tapping the card itself.
    QVNotificationActionTypeTap = 0,
    QVNotificationActionTypePrimaryButton = 1,
    QVNotificationActionTypeSecondaryButton = 2,
    QVNotificationActionTypeCancel = 3,
};

// A button of a notification, or its tap action. "type" is the action's place, so the inherited
// `type` stays empty.
class QVNotificationAction : public QVModel<QVNotificationAction, QVBaseObject> {
public:
    // The button caption ("label").
    std::optional<std::string> title;
    int32_t behavior = QVNotificationActionBehaviorAPICall;
    int32_t actionType = QVNotificationActionTypeTap;
    // The in-application link.
    platform::OptionalURL iosURL;
    // The other mobile platform's link and the web address: carried, not used.
    platform::OptionalURL apkURL;
    platform::OptionalURL apiURL;
    platform::OptionalURL webURL;

    static const ObjectMapping& objectMapping();
};
