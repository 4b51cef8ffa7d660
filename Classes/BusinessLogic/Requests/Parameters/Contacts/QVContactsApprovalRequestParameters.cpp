/*
 * Maps the description of a contacts upload file, its digest, contact count and size, together
 * with an action type. The keys are in camel case, unlike the chat requests' group_title, and
 * recordCount is sent as count.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Contacts/QVContactsApprovalRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVContactsApprovalRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("fileHash", &QVContactsApprovalRequestParameters::fileHash),
        plain("count", &QVContactsApprovalRequestParameters::recordCount),
        plain("fileSize", &QVContactsApprovalRequestParameters::fileSize),
        plain("actionType", &QVContactsApprovalRequestParameters::actionType),
    });
    return mapping;
}
