#pragma once

#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Foundation/QVError.h"
#include "Platform/Net/PubSub/PubSubBackoff.h"
#include "Platform/Net/PubSub/PubSubConfiguration.h"
#include "Platform/Net/PubSub/PubSubCursor.h"
#include "Platform/Net/PubSub/PubSubDuplicateFilter.h"
#include "Platform/Net/PubSub/PubSubEvent.h"
#include "Platform/Net/PubSub/PubSubSubscriptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class DispatchQueue;
class HTTPTask;

// The subscribe long poll: a handshake for the cursor, then one request after another from the
// last cursor. A change of subscriptions aborts the poll in flight and asks again from the same
// cursor, so nothing on the kept channels is lost; a handshake in flight is let finish instead, and
// the new names are asked for from its cursor. Network failures, time-outs, 429 and
// 5xx retry from the same cursor after doubling delays on the platform clock; 403 stops until a
// new auth key, other 4xx until the subscriptions change. An answer that cannot be read whole is
// read as far as it can be: its cursor and the messages that parse alone go on, the rest is
// skipped and reported. One with no readable cursor is asked for once more, and when it comes
// back unreadable the loop starts over from now, so one bad answer never stops the subscription.
// Runs on the work queue only.
class PubSubSubscribeLoop : public std::enable_shared_from_this<PubSubSubscribeLoop> {
public:
    // Hands events to the listeners; `delivered` must run on the work queue once they have
    // them. The loop asks for more only then, so answers never pile up unread.
    using Sink =
        std::function<void(std::vector<PubSubEvent> events, std::function<void()> delivered)>;

    PubSubSubscribeLoop(PubSubConfiguration configuration, std::shared_ptr<DispatchQueue> workQueue,
                        Sink sink);

    // Empty subscriptions stop the loop and forget the cursor.
    void setSubscriptions(PubSubSubscriptions subscriptions);
    // A loop stopped by a refusal starts again with the new key, and a poll under way is sent
    // again with it.
    void setAuthKey(std::string authKey);
    void stop();

private:
    enum class State { Idle, Polling, Delivering, WaitingToRetry, Stopped };

    void restart();
    void poll();
    void handleAnswer(PubSubStatus status, const std::shared_ptr<const JSONDocument>& body,
                      const std::string& bytes);
    // An envelope and the parsed answer it is read from, which its message keeps.
    using Envelope = std::pair<JSONView, std::shared_ptr<const JSONDocument>>;

    // Moves to the cursor and hands the envelopes' events on, after `leading` ones.
    void accept(const PubSubCursor& cursor, const std::vector<Envelope>& envelopes,
                std::vector<PubSubEvent> leading);
    // An answer that is not read whole: salvaged, asked for again, or skipped.
    void readUnreadable(PubSubStatus status, const std::string& bytes);
    // Stops the loop, or for failures that may pass retries after the next delay.
    void fail(PubSubStatus status);
    PubSubStatus malformed(QVError error) const;
    // Nesting cannot exceed the answer's size.
    size_t maximumDepth() const;
    void deliver(std::vector<PubSubEvent> events);
    bool admit(const PubSubEvent& event);
    PubSubStatus loopStatus(PubSubStatusCategory category) const;

    PubSubConfiguration configuration_;
    std::shared_ptr<DispatchQueue> workQueue_;
    Sink sink_;
    PubSubSubscriptions subscriptions_;
    PubSubCursor cursor_;
    // The cursor whose answer came back unreadable, asked for once more.
    std::optional<std::string> unreadableAt_;
    PubSubBackoff backoff_;
    PubSubDuplicateFilter duplicates_;
    State state_ = State::Idle;
    // Bumped on every restart, so answers and retries of an earlier round are ignored.
    uint64_t generation_ = 0;
    // The round whose first answer was announced as connected.
    uint64_t announcedGeneration_ = 0;
    std::shared_ptr<HTTPTask> task_;
};

} // namespace platform
