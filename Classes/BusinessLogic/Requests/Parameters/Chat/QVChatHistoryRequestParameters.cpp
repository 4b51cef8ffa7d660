/*
 * Maps the paging fields of a chat history request. The key for pageID is timestamp, since the
 * page cursor is a time given by the server.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVChatHistoryRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVChatHistoryRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("timestamp", &QVChatHistoryRequestParameters::pageID),
        plain("limit", &QVChatHistoryRequestParameters::limit),
    });
    return mapping;
}
