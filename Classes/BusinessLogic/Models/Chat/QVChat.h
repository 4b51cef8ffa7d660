#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/QVDate.h"
#include "Platform/Foundation/URL.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVChatMember;
class QVChatMessage;

// One chat, one-to-one or group; `uniqueID` is the chat identifier ("chatId").
class QVChat : public QVModel<QVChat, QVBaseObject> {
public:
    std::optional<std::string> displayName;
    // The second line of the chat row; "description" fills this, not `objectDescription`.
    std::optional<std::string> chatDescription;
    int64_t displayOrder = 0;
    std::optional<QVDate> displayTime;
    // The chat list's sort and paging cursor, passed back unchanged.
    std::optional<std::string> displayTimeMicro;
    std::optional<std::vector<platform::URL>> imageURLs;
    std::optional<std::vector<std::shared_ptr<QVChatMember>>> members;
    int64_t membersCount = 0;
    std::shared_ptr<QVChatMember> lastSender;
    bool isGroupChat = false;
    // The other member of a one-to-one chat is online; kept current from presence events.
    bool isOnline = false;
    int64_t unreadMessagesCount = 0;
    std::optional<std::string> recepientProfileID;
    // Local: set by the client, for instance from a tapped push.
    std::shared_ptr<QVChatMessage> lastMessage;

    static const ObjectMapping& objectMapping();

    // The chat with the service's concierge, which the chat list treats apart.
    bool isConciergeChat() const;
};
