#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"
#include "Platform/Foundation/QVDate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QVChat;
class QVFeedObject;
class QVMessengerConfiguration;

// One conversation screen's state: the chat, how it was reached, the input waiting to be sent,
// the connection status and the typing rhythm.
class QVChatState final : public QVBaseState {
public:
    // Until the server says otherwise, and whenever it says nothing usable.
    static constexpr double kDefaultTypingEventInterval = 15;

    std::shared_ptr<QVChat> chat;
    std::shared_ptr<QVMessengerConfiguration> messengerConfiguration;
    std::optional<std::string> userID;
    std::optional<std::string> slug;
    std::optional<std::string> messageText;
    std::shared_ptr<QVFeedObject> messageContentObject;
    // 0 nothing, 1 no internet, 2 connecting, 3 offline, 4 online.
    int64_t status = 0;
    bool connected = false;
    bool openedModally = false;
    bool viewLoaded = false;
    double typingEventInterval = kDefaultTypingEventInterval;
    std::optional<QVDate> lastTypingEventDate;

    void didSendTypingEvent();
    // At most once per 0.7 of the typing interval.
    bool canSendTypingEvent() const;
};
