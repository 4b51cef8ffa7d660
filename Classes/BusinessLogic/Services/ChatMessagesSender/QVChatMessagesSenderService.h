#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <optional>
#include <string>

class QVChatMessage;
class QVFeedObject;

// Sends the member's chat messages through the REST server, which publishes them to the chat.
// Main thread only.
class QVChatMessagesSenderService {
public:
    using Completion = QVCompletion<std::shared_ptr<QVChatMessage>>;

    virtual ~QVChatMessagesSenderService() = default;

    // The new local message, returned at once with the status sending; sent or error once the
    // server answered. A new local UUID identifies it on this device and in its echo.
    virtual std::shared_ptr<QVChatMessage> sendMessageWithTextAndObjectInChatWithIDCompletion(
        const std::optional<std::string>& text, const std::shared_ptr<QVFeedObject>& object,
        const std::string& chatID, Completion completion) = 0;
    // Sends the same message again, with its local UUID.
    virtual void resendMessageCompletion(const std::shared_ptr<QVChatMessage>& message,
                                         Completion completion) = 0;
};
