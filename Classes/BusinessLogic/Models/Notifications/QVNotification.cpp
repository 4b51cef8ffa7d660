/*
 * Ties a notification's JSON keys to its fields, adding its flags, content, actions and related
 * feed object to the base object's mapping. `isOperationPending` has no entry, since it describes
 * a request of this client.
 */
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationAction.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationContent.h"

const ObjectMapping& QVNotification::objectMapping() {
    using namespace ObjectMappingKinds;
    // Built on the first call and never deleted, so references handed out stay valid even while
    // other statics are destroyed at exit. Initialising it calls the base's objectMapping(), so
    // the base mapping exists first.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("id", &QVNotification::uniqueID),
                                           plain("is_read", &QVNotification::isRead),
                                           plain("is_actionable", &QVNotification::isActionable),
                                           one("content", &QVNotification::content),
                                           many("actions", &QVNotification::actions),
                                           one("related_to", &QVNotification::relatedFeedObject),
                                       }));
    return mapping;
}
