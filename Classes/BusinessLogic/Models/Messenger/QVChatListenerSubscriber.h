#pragma once

#include "Classes/BusinessLogic/Models/Messenger/QVSubscriber.h"

#include <cstdint>
#include <optional>
#include <string>

enum QVChatListenerSubscriberType : int64_t {
    QVChatListenerSubscriberTypeMessages = 0,
    QVChatListenerSubscriberTypeEvents = 1,
};

// Receives the chat messages or the chat events of one chat, or of every chat without `chatID`.
class QVChatListenerSubscriber : public QVSubscriber {
public:
    int64_t type = QVChatListenerSubscriberTypeMessages;
    std::optional<std::string> chatID;
};
