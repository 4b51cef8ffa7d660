/*
 * Carries typing, delivered, viewed and focus events to the server through the requests of
 * QVBaseService. The class adds no fields and enforces no order: a viewed event is not held back
 * until a delivered one has gone out, so any such order is up to the caller.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/ChatEventsSender/QVChatEventsSenderService.h"

// Only an answer's failure counts; its content is not read.
class QVChatEventsSenderServiceImplementation final : public QVBaseService,
                                                      public QVChatEventsSenderService {
public:
    void sendTypingEventToChatWithIDCompletion(const std::string& chatID,
                                               QVCompletion<> completion) override;
    void
    sendDeliveredEventForMessageWithIDInChatWithIDCompletion(const std::string& messageID,
                                                             const std::string& chatID,
                                                             QVCompletion<> completion) override;
    void sendViewedEventForMessageWithIDInChatWithIDCompletion(const std::string& messageID,
                                                               const std::string& chatID,
                                                               QVCompletion<> completion) override;
    void focusChatWithIDCompletion(const std::string& chatID, QVCompletion<> completion) override;

private:
    // Common path of the delivered and viewed events. `reportType` is a bare pointer and must stay
    // valid while the request is filled; the callers pass literals.
    void sendMessageEvent(const char* reportType, const std::string& messageID,
                          const std::string& chatID, QVCompletion<> completion);
};
