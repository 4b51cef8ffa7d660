/*
 * Maps the new title of a group chat to group_title, the same key that
 * QVCreateGroupChatRequestParameters uses when the chat is first made.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVUpdateTitleForGroupChatRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVUpdateTitleForGroupChatRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("group_title", &QVUpdateTitleForGroupChatRequestParameters::title),
    });
    return mapping;
}
