/*
 * Maps the chat listing's fields to JSON keys spelled exactly like the members. Renaming a member
 * leaves the request as it is, but changing a key string here changes what the server receives.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVChatsRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVChatsRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("from", &QVChatsRequestParameters::from),
        plain("limit", &QVChatsRequestParameters::limit),
        plain("q", &QVChatsRequestParameters::q),
        plain("testData", &QVChatsRequestParameters::testData),
        plain("order", &QVChatsRequestParameters::order),
    });
    return mapping;
}
