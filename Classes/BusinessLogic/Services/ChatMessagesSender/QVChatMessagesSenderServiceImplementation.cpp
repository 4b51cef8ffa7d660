/*
 * Turns what the member typed into a message object with a new local UUID and the signed-in member
 * as sender, then passes its fields to the REST request. New sends and resends meet in one private
 * method, which sets the status, performs the request and settles the status when it ends. Caller,
 * request callback and completion share the same message object, so a status change shows wherever
 * that pointer is held.
 */
#include "Classes/BusinessLogic/Services/ChatMessagesSender/QVChatMessagesSenderServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatMessageRequest.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/UUID.h"

std::shared_ptr<QVChatMessage>
QVChatMessagesSenderServiceImplementation::sendMessageWithTextAndObjectInChatWithIDCompletion(
    const std::optional<std::string>& text, const std::shared_ptr<QVFeedObject>& object,
    const std::string& chatID, Completion completion) {
    auto message = std::make_shared<QVChatMessage>();
    message->localUUID = platform::UUID::random().UUIDString();
    message->chatID = chatID;
    message->text = text;
    message->feedObject = object;
    // The request sends this id and not the object itself, so a resend works from the message
    // alone.
    if (object) message->appendedObjectID = object->uniqueID;
    message->date = platform::Clock::current()->now();
    message->isNew = true;
    message->sender = std::make_shared<QVChatMessageSender>();
    // Without a signed-in member the sender stays an empty object, not null.
    auto session = sessionStorage ? sessionStorage->session() : nullptr;
    if (session && session->user) {
        message->sender->uniqueID = session->user->uniqueID;
        message->sender->name = session->user->name();
        message->sender->imageURL = session->user->imageURL;
    }
    message->messageType = QVChatMessageTypeOutbound;
    sendMessageCompletion(message, std::move(completion));
    return message;
}

void QVChatMessagesSenderServiceImplementation::resendMessageCompletion(
    const std::shared_ptr<QVChatMessage>& message, Completion completion) {
    // A null message ends at once with neither a message nor an error.
    if (!message) return completion(nullptr, std::nullopt);
    sendMessageCompletion(message, std::move(completion));
}

void QVChatMessagesSenderServiceImplementation::sendMessageCompletion(
    const std::shared_ptr<QVChatMessage>& message, Completion completion) {
    auto request = this->request<QVSendChatMessageRequest>();
    // Set before the request starts, so a new message is returned already marked as sending and a
    // resent one loses its error status.
    message->messageStatus = QVChatMessageStatusSending;
    request->perform(
        [&](QVSendChatMessageRequestParameters& parameters) {
            parameters.localUUID = message->localUUID;
            parameters.chatID = message->chatID;
            parameters.message = message->text;
            parameters.messageObjectID = message->appendedObjectID;
        },
        [message, done = std::move(completion).block()](auto, std::optional<QVError> error) {
            // Written before the completion runs, so the completion reads the final status. The
            // captured pointer keeps the message alive until then.
            message->messageStatus = error ? QVChatMessageStatusError : QVChatMessageStatusSent;
            done(message, std::move(error));
        });
}
