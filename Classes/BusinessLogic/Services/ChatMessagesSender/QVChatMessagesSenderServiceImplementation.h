#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/ChatMessagesSender/QVChatMessagesSenderService.h"

#include <memory>

class QVSendChatMessageRequestParameters;
class QVSessionStorage;

// A message's status is written on the main queue only: before the request and when it ends,
// whether or not a completion was given.
class QVChatMessagesSenderServiceImplementation final : public QVBaseService,
                                                        public QVChatMessagesSenderService {
public:
    std::shared_ptr<QVSessionStorage> sessionStorage;

    std::shared_ptr<QVChatMessage> sendMessageWithTextAndObjectInChatWithIDCompletion(
        const std::optional<std::string>& text, const std::shared_ptr<QVFeedObject>& object,
        const std::string& chatID, Completion completion) override;
    void resendMessageCompletion(const std::shared_ptr<QVChatMessage>& message,
                                 Completion completion) override;

private:
    void sendMessageCompletion(const std::shared_ptr<QVChatMessage>& message,
                               Completion completion);
};
