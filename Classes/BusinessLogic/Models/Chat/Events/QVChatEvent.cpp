/*
 * Describes how a chat event is read from JSON: the keys of the base object, then the event's own.
 * One table serves each kind of event, so the fields that do not concern an event's kind simply
 * stay unset. Readers therefore pick the kind from `eventType` first and then look at the optional
 * fields that belong to it.
 */
#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"

#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVChatEvent::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // "USER_JOINED" and "USERS_JOINED" both give UserJoined (3), so the type does not tell whether
    // one member or several joined; the members and profile ids do. "changed_title" and "title"
    // are separate texts and must not be swapped: the first renames the chat, the second is the
    // row shown.
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(QVBaseObject::objectMapping(),
                                 {
                                     plain("id", &QVChatEvent::uniqueID),
                                     plain("chat_id", &QVChatEvent::chatID),
                                     enumeration("type", &QVChatEvent::eventType,
                                                 {{"TYPING", QVChatEventTypeTyping},
                                                  {"DELIVERED", QVChatEventTypeDelivered},
                                                  {"READ", QVChatEventTypeRead},
                                                  {"USER_JOINED", QVChatEventTypeUserJoined},
                                                  {"USERS_JOINED", QVChatEventTypeUserJoined},
                                                  {"USER_REMOVED", QVChatEventTypeUserRemoved},
                                                  {"TITLE_CHANGED", QVChatEventTypeTitleChanged}}),
                                     plain("from", &QVChatEvent::fromUserID),
                                     plain("message_id", &QVChatEvent::messageID),
                                     serverDate("sent", &QVChatEvent::date),
                                     plain("changed_title", &QVChatEvent::chatTitle),
                                     plain("title", &QVChatEvent::title),
                                     many("members", &QVChatEvent::joinedMembers),
                                     plain("profile_ids", &QVChatEvent::profileIDs),
                                 }));
    return mapping;
}
