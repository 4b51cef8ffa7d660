/*
 * Maps a contact of the member's network from JSON, adding its keys to those of the base object.
 * "description" goes to the contact's own `contactDescription`, and `chatId` has no key here.
 */
#include "Classes/BusinessLogic/Models/Contacts/QVServerContact.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVServerContact::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // A contact has two identities: "contactId" becomes `uniqueID`, while "profileId" has a field
    // of its own. In chat members and senders "profileId" is the `uniqueID`, so compare a contact
    // with them by `profileID`.
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(QVBaseObject::objectMapping(),
                                 {
                                     plain("contactHash", &QVServerContact::contactHash),
                                     plain("description", &QVServerContact::contactDescription),
                                     plain("displayName", &QVServerContact::displayName),
                                     url("pictureUrl", &QVServerContact::pictureURL),
                                     plain("profileId", &QVServerContact::profileID),
                                     plain("status", &QVServerContact::status),
                                     plain("isChatReady", &QVServerContact::isChatReady),
                                     plain("unreadMessages", &QVServerContact::unreadMessagesCount),
                                     plain("contactId", &QVServerContact::uniqueID),
                                 }));
    return mapping;
}
