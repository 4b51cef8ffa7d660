/*
 * Splits a push dictionary into its two payload objects, each read through the mapping of its own
 * class. The header only forward-declares those classes, so their full definitions are included
 * here.
 */
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotification.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationAppPayload.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationSystemPayload.h"

const ObjectMapping& QVPushNotification::objectMapping() {
    using namespace ObjectMappingKinds;
    // Local statics are initialized once even when several threads make the first call.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           one("aps", &QVPushNotification::systemPayload),
                                           one("data", &QVPushNotification::appPayload),
                                       }));
    return mapping;
}
