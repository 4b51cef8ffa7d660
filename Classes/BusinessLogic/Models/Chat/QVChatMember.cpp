/*
 * Maps one chat member from JSON, with "profileId" as its `uniqueID`.
 */
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVChatMember::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // `isTyping` is left out on purpose of the table: it is momentary state, so a member read from
    // JSON starts with it false.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("profileId", &QVChatMember::uniqueID),
                                           plain("name", &QVChatMember::name),
                                           url("imageUrl", &QVChatMember::imageURL),
                                       }));
    return mapping;
}
