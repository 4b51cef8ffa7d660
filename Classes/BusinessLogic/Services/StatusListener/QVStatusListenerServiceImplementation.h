#pragma once

#include "Classes/BusinessLogic/Services/PubNubListener/QVPubNubListenerService.h"
#include "Classes/BusinessLogic/Services/StatusListener/QVStatusListenerService.h"

#include <memory>

// Holds the subscription of the group "status" while started; what arrives only reaches the
// console, by subscription and word, never by content. Main queue only.
class QVStatusListenerServiceImplementation final : public QVPubNubListenerService,
                                                    public QVStatusListenerService {
public:
    void startListen() override;
    void stopListen() override;
    void unsubscribe(const std::shared_ptr<QVSubscriber>& subscriber) override;
    std::vector<std::shared_ptr<QVSubscriber>> subscribers() const override;
    void setSubscribers(std::vector<std::shared_ptr<QVSubscriber>> subscribers) override;
};
