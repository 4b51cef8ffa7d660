/*
 * Drives the long poll as a state machine in which one step leads to the next: poll sends a
 * request, handleAnswer sorts the outcome, and accept or fail passes events to the sink. After
 * accept, the next poll waits for the sink's `delivered` callback; after a passing failure, it
 * waits for a timer. Changes from outside go through restart, which raises generation_ so that
 * answers and timers of the earlier round drop out. The object must be owned by a shared_ptr,
 * because its callbacks reach it through weak_from_this.
 */
#include "Platform/Net/PubSub/PubSubSubscribeLoop.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Net/HTTPTask.h"
#include "Platform/Net/PubSub/PubSubAnswerStatus.h"
#include "Platform/Net/PubSub/PubSubCall.h"
#include "Platform/Net/PubSub/PubSubEnvelopeReader.h"
#include "Platform/Net/PubSub/PubSubError.h"
#include "Platform/Net/PubSub/PubSubLog.h"
#include "Platform/Net/PubSub/PubSubNames.h"
#include "Platform/Net/PubSub/PubSubSalvagedAnswer.h"
#include "Platform/Net/PubSub/PubSubSubscribeAnswer.h"
#include "Platform/Net/PubSub/PubSubURLBuilder.h"

#include <limits>

namespace platform {

// backoff_ takes its delays from configuration_, not from the moved-from parameter, which relies
// on configuration_ being declared before it.
PubSubSubscribeLoop::PubSubSubscribeLoop(PubSubConfiguration configuration,
                                         std::shared_ptr<DispatchQueue> workQueue, Sink sink)
    : configuration_(std::move(configuration)), workQueue_(std::move(workQueue)),
      sink_(std::move(sink)),
      backoff_(configuration_.retryInitialDelay, configuration_.retryMaximumDelay) {}

void PubSubSubscribeLoop::setSubscriptions(PubSubSubscriptions subscriptions) {
    subscriptions_ = std::move(subscriptions);
    // The service may have taken a handshake under way already: this client is present, and what
    // that set off (others joining in answer) comes after its cursor, where a new handshake's
    // cursor would pass it by. So its answer is awaited, and the poll that follows asks for the
    // new names from its cursor.
    if (!subscriptions_.empty() && state_ == State::Polling && cursor_.isHandshake()) return;
    restart();
}

// A stopped loop restarts even when the key is the same. While delivering or waiting to retry
// nothing needs to be resent, because the next poll builds its URL with the stored key.
void PubSubSubscribeLoop::setAuthKey(std::string authKey) {
    const bool changed = authKey != configuration_.authKey;
    configuration_.authKey = std::move(authKey);
    // A poll under way carries the old key: its answer, a refusal above all, no longer speaks for
    // the loop, so one with the new key takes its place.
    if (state_ == State::Stopped || (changed && state_ == State::Polling)) restart();
}

void PubSubSubscribeLoop::stop() {
    subscriptions_.removeAll();
    restart();
}

void PubSubSubscribeLoop::restart() {
    // Raised before the cancel, so that an answer the cancel may still let through already belongs
    // to an old round. A retry timer is outdated the same way: set in round 4, it finds 5 and does
    // nothing.
    ++generation_;
    if (task_) task_->cancel();
    task_ = nullptr;
    if (subscriptions_.empty()) {
        // Leaving Delivering here also keeps a late `delivered` callback from polling again.
        state_ = State::Idle;
        cursor_ = PubSubCursor();
        backoff_.reset();
        duplicates_.clear();
        return;
    }
    // Events on their way to the listeners finish first; the next poll then uses these names.
    if (state_ != State::Delivering) poll();
}

void PubSubSubscribeLoop::poll() {
    state_ = State::Polling;
    PubSubURLBuilder urls(configuration_, configuration_.authKey);
    auto url = urls.subscribe(subscriptions_.channels(), subscriptions_.groups(), cursor_.timetoken,
                              cursor_.isHandshake() ? std::nullopt : cursor_.region);
    auto request = PubSubCall::request(std::move(url), configuration_.subscribeTimeout,
                                       configuration_.maximumAnswerSize);
    // Messages come from other clients. The envelope reader walks each without recursing and
    // refuses one nested too deeply on its own; refusing the whole answer instead would return
    // it on every retry and stall the subscription.
    request.maximumJSONDepth = maximumDepth();
    // The weak pointer lets the loop go away while a request is out. task_ is cleared before the
    // answer is handled, because handling can lead straight to the next poll, whose new task must
    // not be wiped afterwards.
    task_ = PubSubCall::startWithBytes(PubSubOperation::Subscribe, std::move(request), workQueue_,
                                       [weak = weak_from_this(), generation = generation_](
                                           const PubSubStatus& status,
                                           std::shared_ptr<const JSONDocument> body,
                                           const std::string& bytes) {
                                           auto self = weak.lock();
                                           if (!self || self->generation_ != generation) return;
                                           self->task_ = nullptr;
                                           self->handleAnswer(status, body, bytes);
                                       });
}

void PubSubSubscribeLoop::handleAnswer(PubSubStatus status,
                                       const std::shared_ptr<const JSONDocument>& body,
                                       const std::string& bytes) {
    // A malformed answer may still hold a readable cursor and messages, so its bytes go to
    // salvage; other errors have nothing to read.
    if (status.isError) {
        if (status.category == PubSubStatusCategory::MalformedResponse)
            readUnreadable(std::move(status), bytes);
        else
            fail(std::move(status));
        return;
    }
    if (!body) {
        readUnreadable(malformed(PubSubError::withCode(kPubSubErrorMalformedAnswer,
                                                       "Subscribe answer is not JSON.")),
                       bytes);
        return;
    }
    auto read = PubSubSubscribeAnswer::read(body->root());
    if (auto* error = std::get_if<QVError>(&read)) {
        // JSON of the wrong form: nothing in it to salvage.
        readUnreadable(malformed(*error), {});
        return;
    }
    const auto& answer = std::get<PubSubSubscribeAnswer>(read);
    std::vector<Envelope> envelopes;
    envelopes.reserve(answer.envelopes.size());
    // Each view travels with the document it points into, which keeps it valid.
    for (const JSONView& envelope : answer.envelopes)
        envelopes.emplace_back(envelope, body);
    accept(answer.cursor, envelopes, {});
}

void PubSubSubscribeLoop::accept(const PubSubCursor& cursor, const std::vector<Envelope>& envelopes,
                                 std::vector<PubSubEvent> leading) {
    // Moved before any status is built, since loopStatus copies the timetoken from cursor_.
    cursor_ = cursor;
    unreadableAt_.reset();
    std::vector<PubSubEvent> events;
    // The failure count must be read before backoff_ is reset below. Reconnected takes the place
    // of Connected and also marks the round as announced. With generation_ 3 and
    // announcedGeneration_ 2, the first clean answer sends Connected; the next finds 3 and 3 and
    // sends neither.
    if (backoff_.failures() > 0)
        events.push_back(loopStatus(PubSubStatusCategory::Reconnected));
    else if (announcedGeneration_ != generation_)
        events.push_back(loopStatus(PubSubStatusCategory::Connected));
    announcedGeneration_ = generation_;
    backoff_.reset();
    for (auto& event : leading)
        events.push_back(std::move(event));
    for (const auto& [envelope, source] : envelopes) {
        // Read against the subscriptions as they are now, which may have changed since the request
        // was sent.
        PubSubEvent event = PubSubEnvelopeReader::read(envelope, source, subscriptions_);
        if (admit(event)) events.push_back(std::move(event));
    }
    PubSubLog::write(configuration_.loggingEnabled,
                     "subscribe: " + std::to_string(envelopes.size()) + " envelopes");
    deliver(std::move(events));
}

void PubSubSubscribeLoop::readUnreadable(PubSubStatus status, const std::string& bytes) {
    if (auto salvaged = PubSubSalvagedAnswer::read(bytes, maximumDepth())) {
        std::vector<Envelope> envelopes;
        for (const auto& envelope : salvaged->envelopes)
            envelopes.emplace_back(envelope->root(), envelope);
        std::vector<PubSubEvent> skipped;
        if (salvaged->unreadable > 0) {
            PubSubLog::write(configuration_.loggingEnabled,
                             "subscribe: skipped " + std::to_string(salvaged->unreadable) +
                                 " unreadable messages");
            // Built before accept moves the cursor, so this status carries the timetoken the
            // answer was asked from.
            skipped.push_back(malformed(PubSubError::withCode(
                kPubSubErrorMalformedMessage, std::to_string(salvaged->unreadable) +
                                                  " messages that are not JSON text skipped.")));
        }
        accept(salvaged->cursor, envelopes, std::move(skipped));
        return;
    }
    // Nothing can be read: the answer may have been spoiled on its way, so it is asked for once
    // more; unreadable again, it is given up and the loop starts over from now.
    if (unreadableAt_ == cursor_.timetoken) {
        PubSubLog::write(configuration_.loggingEnabled, "subscribe: skipped an unreadable answer");
        unreadableAt_.reset();
        cursor_ = PubSubCursor();
    } else {
        unreadableAt_ = cursor_.timetoken;
    }
    fail(std::move(status));
}

// Events without a timetoken cannot be compared and pass, as do statuses. Presence is filtered
// under the channel name plus its suffix, so a message and a presence event on channel a with the
// same timetoken do not shut each other out.
bool PubSubSubscribeLoop::admit(const PubSubEvent& event) {
    if (const auto* message = std::get_if<PubSubMessage>(&event))
        return message->timetoken.empty() ||
               duplicates_.admit(message->channel, message->timetoken);
    if (const auto* presence = std::get_if<PubSubPresenceEvent>(&event))
        return presence->timetoken.empty() ||
               duplicates_.admit(presence->channel + std::string(PubSubNames::kPresenceSuffix),
                                 presence->timetoken);
    return true;
}

size_t PubSubSubscribeLoop::maximumDepth() const {
    // Each level of nesting takes at least one byte, so an answer of up to 1000 bytes cannot pass
    // a depth of 1000. With no size limit set, depth is unlimited too.
    return configuration_.maximumAnswerSize > 0 ? configuration_.maximumAnswerSize
                                                : std::numeric_limits<size_t>::max();
}

PubSubStatus PubSubSubscribeLoop::malformed(QVError error) const {
    PubSubStatus status = loopStatus(PubSubStatusCategory::MalformedResponse);
    status.isError = true;
    status.statusCode = 200;
    status.error = std::move(error);
    return status;
}

void PubSubSubscribeLoop::fail(PubSubStatus status) {
    status.affectedChannels = subscriptions_.channels();
    status.affectedChannelGroups = subscriptions_.groups();
    status.timetoken = cursor_.timetoken;
    const bool retries = status.category == PubSubStatusCategory::NetworkIssues ||
                         status.category == PubSubStatusCategory::MalformedResponse;
    // Set before the sink runs, so a listener that sets a new key from inside it finds Stopped and
    // restarts the loop. Stopped has no timer and stays until a call from outside.
    state_ = retries ? State::WaitingToRetry : State::Stopped;
    if (retries) status.retryDelay = backoff_.nextDelay();
    if (retries) {
        workQueue_->after(status.retryDelay, [weak = weak_from_this(), generation = generation_] {
            auto self = weak.lock();
            if (self && self->generation_ == generation && self->state_ == State::WaitingToRetry)
                self->poll();
        });
    }
    // `delivered` is empty here, so the sink must test it before calling; the timer, not the
    // listeners, brings on the next poll.
    sink_({std::move(status)}, nullptr);
}

void PubSubSubscribeLoop::deliver(std::vector<PubSubEvent> events) {
    // The state changes before the sink is called, because a `delivered` run at once would
    // otherwise find Polling and the loop would stall.
    if (state_ == State::Polling) state_ = State::Delivering;
    // No generation is compared here: a restart during delivery leaves the next poll to this
    // callback, and a check would drop it.
    sink_(std::move(events), [weak = weak_from_this()] {
        auto self = weak.lock();
        if (self && self->state_ == State::Delivering) self->poll();
    });
}

PubSubStatus PubSubSubscribeLoop::loopStatus(PubSubStatusCategory category) const {
    PubSubStatus status;
    status.operation = PubSubOperation::Subscribe;
    status.category = category;
    status.statusCode = 200;
    status.affectedChannels = subscriptions_.channels();
    status.affectedChannelGroups = subscriptions_.groups();
    status.timetoken = cursor_.timetoken;
    return status;
}

} // namespace platform
