#pragma once

#include "Classes/BusinessLogic/Services/PresenceListener/QVPresenceListenerService.h"
#include "Classes/BusinessLogic/Services/PubNubListener/QVPubNubListenerService.h"

#include <memory>
#include <string>

// Delivers "join", "leave" and "timeout" of a member's client to that member's subscribers and to
// those of everyone; other words of the service ("state-change", "interval") say nothing about who
// is online and are dropped. Main queue only.
class QVPresenceListenerServiceImplementation final
    : public QVPubNubListenerService,
      public QVPresenceListenerService,
      public std::enable_shared_from_this<QVPresenceListenerServiceImplementation> {
public:
    void startListen() override;
    void stopListen() override;
    void unsubscribe(const std::shared_ptr<QVSubscriber>& subscriber) override;
    std::vector<std::shared_ptr<QVSubscriber>> subscribers() const override;
    void setSubscribers(std::vector<std::shared_ptr<QVSubscriber>> subscribers) override;

    std::shared_ptr<QVSubscriber>
    subscribeForUserWithIDWithHandler(const std::optional<std::string>& userID,
                                      Handler handler) override;

    // What the wrapper hands over from the group "presence".
    void didReceivePresenceEvent(const std::string& event, const std::string& uuid);

private:
    void notifySubscribersWithUserIDAboutObject(const std::shared_ptr<QVPresenceEvent>& event);
};
