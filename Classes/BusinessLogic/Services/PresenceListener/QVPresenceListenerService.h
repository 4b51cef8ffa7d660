#pragma once

#include "Classes/BusinessLogic/Services/PubNubListener/QVListener.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QVPresenceEvent;

// Who of the member's contacts is online, as it changes in real time on the channel group
// "presence".
class QVPresenceListenerService : public QVListener {
public:
    using Handler = std::function<void(const std::shared_ptr<QVPresenceEvent>& event)>;

    // The events of that member, or of everyone without a user id.
    virtual std::shared_ptr<QVSubscriber>
    subscribeForUserWithIDWithHandler(const std::optional<std::string>& userID,
                                      Handler handler) = 0;
};
