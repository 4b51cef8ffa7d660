#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationsListener.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"

// Nothing of a listener is mapped: its handler and token are local.
const ObjectMapping& QVPushNotificationsListener::objectMapping() {
    static const ObjectMapping& mapping =
        *new ObjectMapping(ObjectMapping::extending(QVBaseObject::objectMapping(), {}));
    return mapping;
}
