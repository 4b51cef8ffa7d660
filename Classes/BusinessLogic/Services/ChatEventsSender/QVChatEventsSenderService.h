#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <string>

// Tells the server what the member does in a chat; each completion, which may be empty, gets the
// failure or none. Main thread only.
class QVChatEventsSenderService {
public:
    virtual ~QVChatEventsSenderService() = default;

    virtual void sendTypingEventToChatWithIDCompletion(const std::string& chatID,
                                                       QVCompletion<> completion) = 0;
    // `messageID` is the server's id of the message.
    virtual void sendDeliveredEventForMessageWithIDInChatWithIDCompletion(
        const std::string& messageID, const std::string& chatID, QVCompletion<> completion) = 0;
    virtual void sendViewedEventForMessageWithIDInChatWithIDCompletion(
        const std::string& messageID, const std::string& chatID, QVCompletion<> completion) = 0;
    virtual void focusChatWithIDCompletion(const std::string& chatID,
                                           QVCompletion<> completion) = 0;
};
