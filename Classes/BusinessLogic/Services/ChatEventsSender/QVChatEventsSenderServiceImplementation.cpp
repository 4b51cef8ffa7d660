/*
 * Sends what happens in a chat as requests whose outcome is an error or none. Delivered and viewed
 * events differ only in their report type and share sendMessageEvent; a typing event names no
 * message and has a request of its own, and focus needs just the chat id. Each path ends in
 * noticeErrorDelivery, which passes the error on.
 */
#include "Classes/BusinessLogic/Services/ChatEventsSender/QVChatEventsSenderServiceImplementation.h"

#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatEventRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatFocusRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatMessageEventRequest.h"

namespace {

// The `auto` parameter lets one block serve requests with different answer types; its value is
// dropped. Success reaches the caller as an absent error.
auto noticeErrorDelivery(QVCompletion<> completion) {
    return [done = std::move(completion).block()](auto, std::optional<QVError> error) {
        done(std::move(error));
    };
}

} // namespace

void QVChatEventsSenderServiceImplementation::sendTypingEventToChatWithIDCompletion(
    const std::string& chatID, QVCompletion<> completion) {
    request<QVSendChatEventRequest>()->perform(
        [&](QVSendChatEventRequestPathComponents& components) {
            components.chatID = chatID;
            components.reportType = "typing";
        },
        noticeErrorDelivery(std::move(completion)));
}

void QVChatEventsSenderServiceImplementation::
    sendDeliveredEventForMessageWithIDInChatWithIDCompletion(const std::string& messageID,
                                                             const std::string& chatID,
                                                             QVCompletion<> completion) {
    sendMessageEvent("delivered", messageID, chatID, std::move(completion));
}

void QVChatEventsSenderServiceImplementation::sendViewedEventForMessageWithIDInChatWithIDCompletion(
    const std::string& messageID, const std::string& chatID, QVCompletion<> completion) {
    sendMessageEvent("viewed", messageID, chatID, std::move(completion));
}

void QVChatEventsSenderServiceImplementation::focusChatWithIDCompletion(const std::string& chatID,
                                                                        QVCompletion<> completion) {
    // The chat id is the only input, so ready-made path components take the place of a block that
    // fills them.
    request<QVSendChatFocusRequest>()->perform(QVBasePathComponents::withUniqueID(chatID),
                                               noticeErrorDelivery(std::move(completion)));
}

// Tells events apart by `reportType`: viewing message "m1" in chat "42" sets "42", "viewed" and
// "m1". The block borrows the arguments by reference, so it must run before this method returns.
void QVChatEventsSenderServiceImplementation::sendMessageEvent(const char* reportType,
                                                               const std::string& messageID,
                                                               const std::string& chatID,
                                                               QVCompletion<> completion) {
    request<QVSendChatMessageEventRequest>()->perform(
        [&](QVSendChatMessageEventRequestPathComponents& components) {
            components.chatID = chatID;
            components.reportType = reportType;
            components.messageID = messageID;
        },
        noticeErrorDelivery(std::move(completion)));
}
