/*
 * Ties a notification action's JSON keys to its fields: the caption, two enumerations translated
 * from server words, and four links. The translation tables are part of the one mapping that all
 * calls share.
 */
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationAction.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVNotificationAction::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // The tables pair each server word with its constant, so "INTERNAL_REDIRECT" stands for 1 and
    // "SECONDARY_BTN" for 2. Both fields start at 0 in the header, so one that was never assigned
    // looks the same as "API_CALL" or "TAP".
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(),
        {
            plain("label", &QVNotificationAction::title),
            enumeration("action", &QVNotificationAction::behavior,
                        {{"API_CALL", QVNotificationActionBehaviorAPICall},
                         {"INTERNAL_REDIRECT", QVNotificationActionBehaviorInternalRedirect}}),
            enumeration("type", &QVNotificationAction::actionType,
                        {{"TAP", QVNotificationActionTypeTap},
                         {"PRIMARY_BTN", QVNotificationActionTypePrimaryButton},
                         {"SECONDARY_BTN", QVNotificationActionTypeSecondaryButton},
                         {"CANCEL", QVNotificationActionTypeCancel}}),
            url("iosUri", &QVNotificationAction::iosURL),
            url("apkUri", &QVNotificationAction::apkURL),
            url("apiUrl", &QVNotificationAction::apiURL),
            url("webUrl", &QVNotificationAction::webURL),
        }));
    return mapping;
}
