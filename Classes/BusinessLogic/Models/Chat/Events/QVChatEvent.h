#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/QVDate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVChatMember;

// An event word outside the table leaves Typing, and readers take it as such.
enum QVChatEventType : int64_t {
    QVChatEventTypeTyping = 0,
    QVChatEventTypeDelivered = 1,
    QVChatEventTypeRead = 2,
    QVChatEventTypeUserJoined = 3,
    QVChatEventTypeUserRemoved = 4,
    QVChatEventTypeTitleChanged = 5,
};

// Something that happened in a chat; "type" is the event word, so the inherited `type` stays
// empty. `uniqueID` is the event identifier ("id").
class QVChatEvent : public QVModel<QVChatEvent, QVBaseObject> {
public:
    std::optional<std::string> chatID;
    int64_t eventType = QVChatEventTypeTyping;
    // The profile identifier of the member who caused the event.
    std::optional<std::string> fromUserID;
    // The message a delivered or read event refers to.
    std::optional<std::string> messageID;
    std::optional<QVDate> date;
    // The chat's new title, for a title change.
    std::optional<std::string> chatTitle;
    // The text shown as an event row in the conversation.
    std::optional<std::string> title;
    std::optional<std::vector<std::shared_ptr<QVChatMember>>> joinedMembers;
    std::optional<std::vector<std::string>> profileIDs;

    static const ObjectMapping& objectMapping();
};
