/*
 * Maps the platform's part of a push together with the chat keys that sit beside it. The alert,
 * badge, sound and category are plain values, while the chat message is an object read through its
 * own mapping.
 */
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationSystemPayload.h"

#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

// The table is flat: "chat_id" and "message" are looked up next to "alert", not in a nested chat
// object.
const ObjectMapping& QVPushNotificationSystemPayload::objectMapping() {
    using namespace ObjectMappingKinds;
    using Payload = QVPushNotificationSystemPayload;
    // `chatMessage` needs the complete `QVChatMessage` type, which the header only
    // forward-declares.
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(QVBaseObject::objectMapping(),
                                 {
                                     plain("alert", &Payload::alert),
                                     plain("badge", &Payload::badge),
                                     plain("sound", &Payload::sound),
                                     plain("content-available", &Payload::contentAvailable),
                                     plain("category", &Payload::category),
                                     plain("chat_id", &Payload::chatID),
                                     plain("description", &Payload::chatDisplayName),
                                     plain("recipientProfileId", &Payload::recipientProfileID),
                                     one("message", &Payload::chatMessage),
                                 }));
    return mapping;
}
