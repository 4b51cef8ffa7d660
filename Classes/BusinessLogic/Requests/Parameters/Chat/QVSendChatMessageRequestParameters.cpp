/*
 * Maps an outgoing chat message to its JSON keys. Two names hide their meaning on the wire: chatID
 * travels as identifier, and messageObjectID as message_object. The local_uuid key carries the
 * sender's own identifier for the message.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVSendChatMessageRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVSendChatMessageRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("local_uuid", &QVSendChatMessageRequestParameters::localUUID),
        plain("identifier", &QVSendChatMessageRequestParameters::chatID),
        plain("message", &QVSendChatMessageRequestParameters::message),
        plain("message_object", &QVSendChatMessageRequestParameters::messageObjectID),
    });
    return mapping;
}
