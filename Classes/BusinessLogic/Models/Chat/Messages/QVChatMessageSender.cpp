/*
 * Maps the author of a chat message, with "profileId" stored as the object's own `uniqueID`.
 */
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVChatMessageSender::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // QVChatMember also keeps "profileId" in `uniqueID`, so a sender and a member can be matched
    // by that field. Moving it to another field would break such a comparison.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("profileId", &QVChatMessageSender::uniqueID),
                                           plain("displayName", &QVChatMessageSender::name),
                                           url("pictureUrl", &QVChatMessageSender::imageURL),
                                       }));
    return mapping;
}
