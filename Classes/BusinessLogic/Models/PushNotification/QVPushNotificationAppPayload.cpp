/*
 * Maps the application's part of a push: its links, its title, the actionable flag and the id of
 * the content object. Links go through the `url` helper, the other values through `plain`.
 */
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationAppPayload.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

// Keys are matched as the sender spells them, mixed styles included: "iosUri" beside
// "discuss_deeplink". Changing a spelling here cuts the field off from its value.
const ObjectMapping& QVPushNotificationAppPayload::objectMapping() {
    using namespace ObjectMappingKinds;
    using Payload = QVPushNotificationAppPayload;
    // Qualified: the field `url` hides the helper of that name.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(),
        {
            ObjectMappingHelpers::url("iosUri", &Payload::url),
            plain("isActoinable", &Payload::isActionable),
            ObjectMappingHelpers::url("imageURL", &Payload::imageURL),
            plain("title", &Payload::title),
            ObjectMappingHelpers::url("deeplink", &Payload::deeplink),
            plain("objectID", &Payload::uniqueID),
            ObjectMappingHelpers::url("discuss_deeplink", &Payload::discussDeeplink),
        }));
    return mapping;
}
