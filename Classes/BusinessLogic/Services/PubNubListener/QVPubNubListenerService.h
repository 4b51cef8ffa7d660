#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QVPubNubListener;
class QVPubNubService;
class QVSubscriber;

// The common part of the chat, presence and status listener services: the wrapper subscriptions
// held while started, and the subscribers of one signed-in period. Starting empties the
// subscribers, so every subscriber subscribes again after each sign-in; a subscriber made before
// the first start is never kept. Lists are replaced as a whole, so a handler may subscribe or
// unsubscribe during a delivery. Main thread only.
class QVPubNubListenerService {
public:
    virtual ~QVPubNubListenerService() = default;

    std::shared_ptr<QVPubNubService> pubNubService;

    const std::vector<std::shared_ptr<QVPubNubListener>>& listeners() const { return listeners_; }
    bool isListening() const { return !listeners_.empty(); }

protected:
    // Does nothing while started; otherwise keeps what `subscribe` returns and empties the
    // subscribers.
    void startListenWith(
        const std::function<std::vector<std::shared_ptr<QVPubNubListener>>(QVPubNubService&)>&
            subscribe);
    // Detaches every wrapper subscription and empties both lists.
    void stopListening();
    void addSubscriber(const std::shared_ptr<QVSubscriber>& subscriber);
    void removeSubscriber(const std::shared_ptr<QVSubscriber>& subscriber);
    std::vector<std::shared_ptr<QVSubscriber>> currentSubscribers() const;
    void replaceSubscribers(std::vector<std::shared_ptr<QVSubscriber>> subscribers);

private:
    std::vector<std::shared_ptr<QVPubNubListener>> listeners_;
    // Absent until the first start.
    std::optional<std::vector<std::shared_ptr<QVSubscriber>>> subscribers_;
};
