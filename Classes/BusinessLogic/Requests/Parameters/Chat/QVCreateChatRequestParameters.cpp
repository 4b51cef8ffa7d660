/*
 * Maps the one field of a chat creation request: the member called userID here is known to the
 * server as profile_id.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVCreateChatRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVCreateChatRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("profile_id", &QVCreateChatRequestParameters::userID),
    });
    return mapping;
}
