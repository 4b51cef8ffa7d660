#pragma once

#include "Classes/BusinessLogic/Services/PubNubListener/QVListener.h"

#include <functional>
#include <memory>
#include <string>

class QVChatEvent;
class QVChatMessage;

// The chat messages and chat events that arrive in real time on the channel group "messages",
// for every chat or for one.
class QVChatListenerService : public QVListener {
public:
    using MessageHandler = std::function<void(const std::shared_ptr<QVChatMessage>& message)>;
    using EventHandler = std::function<void(const std::shared_ptr<QVChatEvent>& event)>;

    virtual std::shared_ptr<QVSubscriber>
    subscribeForMessagesWithHandler(MessageHandler handler) = 0;
    virtual std::shared_ptr<QVSubscriber> subscribeForEventsWithHandler(EventHandler handler) = 0;
    virtual std::shared_ptr<QVSubscriber>
    subscribeForMessagesInChatWithIDHandler(const std::string& chatID, MessageHandler handler) = 0;
    virtual std::shared_ptr<QVSubscriber>
    subscribeForEventsInChatWithIDHandler(const std::string& chatID, EventHandler handler) = 0;
};
