/*
 * Maps chat JSON into model objects and works out each message's direction by comparing its sender
 * with the current user. The array path walks the payload backwards and hands plain messages to
 * the single-object path, so a message from a page and one that arrives alone get the same type
 * and status. No state is kept between calls.
 */
#include "Classes/BusinessLogic/Factories/QVChatMessagesFactory.h"

#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageRecepient.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Platform/Foundation/JSON.h"

namespace {

// The sender is tested before the group flag, so the user's own message in a group chat is
// outbound. Without a current user ID or a sender ID nothing can match, and the message counts as
// inbound.
int32_t messageTypeForCurrentUserID(const QVChatMessage& message,
                                    const std::optional<std::string>& currentUserID) {
    if (message.sender && message.sender->uniqueID && currentUserID &&
        *message.sender->uniqueID == *currentUserID)
        return QVChatMessageTypeOutbound;
    if (message.recepient && message.recepient->isGroupChat) return QVChatMessageTypeGroupInbound;
    return QVChatMessageTypeInbound;
}

} // namespace

std::vector<std::shared_ptr<QVBaseObject>>
QVChatMessagesFactory::chatMessagesFromObjectsCurrentUserID(
    const nlohmann::json& objects, const std::optional<std::string>& currentUserID) {
    std::vector<std::shared_ptr<QVBaseObject>> result;
    if (!objects.is_array()) return result;
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (!object->is_object()) continue;
        if (object->contains("type")) {
            result.push_back(BaseObject::objectWithProperties<QVChatEvent>(*object));
            continue;
        }
        result.push_back(chatMessageFromObjectCurrentUserID(*object, currentUserID));
    }
    return result;
}

std::shared_ptr<QVChatMessage> QVChatMessagesFactory::chatMessageFromObjectCurrentUserID(
    platform::JSONView object, const std::optional<std::string>& currentUserID) {
    auto message = BaseObject::objectWithProperties<QVChatMessage>(object);
    // Must follow the filling, because the type is read from the mapped sender and recipient.
    message->messageType = messageTypeForCurrentUserID(*message, currentUserID);
    message->messageStatus = QVChatMessageStatusSent;
    return message;
}
