#pragma once

#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerService.h"
#include "Classes/BusinessLogic/Services/PubNubListener/QVPubNubListenerService.h"
#include "Platform/Foundation/JSONView.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QVSessionStorage;

// A payload with a "type" key is a chat event, any other object a chat message, typed against
// the signed-in member. A chat's traffic travels on the channel named after the chat, and a
// member's own client may speak for that member only: a payload naming another chat than its
// channel's, or another speaker than its publishing member, is dropped. Main queue only.
class QVChatListenerServiceImplementation final
    : public QVPubNubListenerService,
      public QVChatListenerService,
      public std::enable_shared_from_this<QVChatListenerServiceImplementation> {
public:
    std::shared_ptr<QVSessionStorage> sessionStorage;

    void startListen() override;
    void stopListen() override;
    void unsubscribe(const std::shared_ptr<QVSubscriber>& subscriber) override;
    std::vector<std::shared_ptr<QVSubscriber>> subscribers() const override;
    void setSubscribers(std::vector<std::shared_ptr<QVSubscriber>> subscribers) override;

    std::shared_ptr<QVSubscriber> subscribeForMessagesWithHandler(MessageHandler handler) override;
    std::shared_ptr<QVSubscriber> subscribeForEventsWithHandler(EventHandler handler) override;
    std::shared_ptr<QVSubscriber>
    subscribeForMessagesInChatWithIDHandler(const std::string& chatID,
                                            MessageHandler handler) override;
    std::shared_ptr<QVSubscriber>
    subscribeForEventsInChatWithIDHandler(const std::string& chatID, EventHandler handler) override;

    // What the wrapper hands over from the group "messages": the payload, the channel it was
    // published on and its publisher's uuid (empty when the service named none).
    void didReceivePayloadOnChannelFromPublisher(platform::JSONView payload,
                                                 const std::string& channel,
                                                 const std::string& publisher);

private:
    std::shared_ptr<QVSubscriber>
    subscriberForChatWithIDTypeHandler(const std::optional<std::string>& chatID, int64_t type,
                                       std::function<void(const std::any&)> handler);
    void notifySubscribersWithTypeChatIDAboutObject(int64_t type,
                                                    const std::optional<std::string>& chatID,
                                                    const std::any& object);
    std::optional<std::string> currentUserID() const;
};
