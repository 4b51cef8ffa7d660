/*
 * Maps the title and members of a new group chat. The members are already one joined text, so a
 * plain entry is enough and no conversion is needed.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVCreateGroupChatRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVCreateGroupChatRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("group_title", &QVCreateGroupChatRequestParameters::groupTitle),
        plain("members", &QVCreateGroupChatRequestParameters::userIDsString),
    });
    return mapping;
}
