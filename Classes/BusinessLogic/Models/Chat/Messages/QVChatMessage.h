#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/QVDate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QVChatMessageRecepient;
class QVChatMessageSender;
class QVFeedObject;

enum QVChatMessageType : int32_t {
    QVChatMessageTypeInbound = 0,
    QVChatMessageTypeOutbound = 1,
    // From another member in a group chat.
    QVChatMessageTypeGroupInbound = 2,
};

enum QVChatMessageStatus : int32_t {
    // Not yet confirmed by the server.
    QVChatMessageStatusSending = 0,
    QVChatMessageStatusSent = 1,
    QVChatMessageStatusError = 2,
};

// One chat message; `uniqueID` is the server's identifier ("id"). Its cache identity is
// `localUUID`, the identifier the sending device gave it, so a sender finds its own message when
// the server echoes it; a message without one is kept under the server's id, so such messages
// do not all share one key. Type and status are kept by the client, in its cache only.
class QVChatMessage : public QVModel<QVChatMessage, QVBaseObject> {
public:
    std::optional<std::string> localUUID;
    std::optional<std::string> chatID;
    std::optional<std::string> text;
    bool isNew = false;
    std::optional<QVDate> date;
    // The content card attached to the message.
    std::shared_ptr<QVFeedObject> feedObject;
    std::shared_ptr<QVChatMessageSender> sender;
    std::shared_ptr<QVChatMessageRecepient> recepient;
    int32_t messageType = QVChatMessageTypeInbound;
    int32_t messageStatus = QVChatMessageStatusSending;
    // Local: the unique identifier of the content object this device attaches to a message.
    std::optional<std::string> appendedObjectID;

    static const ObjectMapping& objectMapping();

    std::optional<std::string> cacheUniqueID() const override {
        return localUUID && !localUUID->empty() ? localUUID : uniqueID;
    }
};
