#pragma once

#include <memory>
#include <vector>

class QVSubscriber;

// What every real-time listener service offers: it listens between startListen and stopListen,
// and hands what arrives to its subscribers, told apart by identity. Main thread only.
class QVListener {
public:
    virtual ~QVListener() = default;

    virtual void startListen() = 0;
    virtual void stopListen() = 0;
    // Ends that subscription; an unknown one is ignored.
    virtual void unsubscribe(const std::shared_ptr<QVSubscriber>& subscriber) = 0;
    virtual std::vector<std::shared_ptr<QVSubscriber>> subscribers() const = 0;
    virtual void setSubscribers(std::vector<std::shared_ptr<QVSubscriber>> subscribers) = 0;
};
