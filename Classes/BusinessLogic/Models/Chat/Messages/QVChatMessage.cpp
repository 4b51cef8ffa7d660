/*
 * Maps a chat message between JSON and its fields, including the attached card, the sender and the
 * addressee as nested objects. The type and status words go through tables kept beside the
 * mapping. Both have a word that null stands for, but they differ in how their values are written,
 * which is why the status has an entry of its own.
 */
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"

#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageRecepient.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

namespace {

using Words = EnumerationMappingKind<int32_t>::Table;

const Words kMessageTypes = {{"inbound", QVChatMessageTypeInbound},
                             {"outbound", QVChatMessageTypeOutbound},
                             {"groupInbound", QVChatMessageTypeGroupInbound}};

const Words kMessageStatuses = {{"sending", QVChatMessageStatusSending},
                                {"sent", QVChatMessageStatusSent},
                                {"error", QVChatMessageStatusError}};

// Null still reads as "sent", but every status is written as its word: with the default value
// written as null, a message still sending would come back from the cache as sent.
std::shared_ptr<const MappingEntry> messageStatusEntry() {
    // Null stands for "sent" (1), while a new message starts as sending (0). The last argument,
    // nullopt, names no default value, so 0 is written as "sending" and read back as 0.
    return makeFieldMappingEntry(
        "local_message_status", &QVChatMessage::messageStatus,
        EnumerationMappingKind<int32_t>{kMessageStatuses, "sent", std::nullopt});
}

} // namespace

const ObjectMapping& QVChatMessage::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // The type can have a default because both sides agree: null reads as inbound, and inbound is
    // the value given as default. Changing one of the two without the other would turn messages
    // into another type when they return from the cache. `appendedObjectID` has no entry, so it is
    // not carried through JSON.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(),
        {
            plain("local_uuid", &QVChatMessage::localUUID),
            plain("chat_id", &QVChatMessage::chatID),
            plain("messageText", &QVChatMessage::text),
            plain("id", &QVChatMessage::uniqueID),
            plain("is_new", &QVChatMessage::isNew),
            serverDate("sendOn", &QVChatMessage::date),
            one("messageObject", &QVChatMessage::feedObject),
            one("sender", &QVChatMessage::sender),
            one("recepient", &QVChatMessage::recepient),
            enumeration("local_message_type", &QVChatMessage::messageType, kMessageTypes, "inbound",
                        QVChatMessageTypeInbound),
            messageStatusEntry(),
        }));
    return mapping;
}
