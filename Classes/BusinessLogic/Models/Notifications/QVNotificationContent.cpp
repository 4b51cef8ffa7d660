/*
 * Ties the JSON keys of a notification's content to its fields, as an extension of the base
 * object's mapping. Some names differ between the two sides: "description" fills `summary`, and
 * the "profile_" keys fill the `triggerProfile` fields.
 */
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationContent.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVNotificationContent::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // The language runs this initialiser once, even when several threads make the first call
    // together; later calls return the same object.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(),
        {
            url("image_url", &QVNotificationContent::imageURL),
            plain("title", &QVNotificationContent::title),
            plain("description", &QVNotificationContent::summary),
            plain("profile_id", &QVNotificationContent::triggerProfileUniqueID),
            plain("profile_name", &QVNotificationContent::triggerProfileName),
            plain("item_title", &QVNotificationContent::itemTitle),
            plain("action_title", &QVNotificationContent::actionTitle),
        }));
    return mapping;
}
