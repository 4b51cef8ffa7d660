/*
 * Repeats a heartbeat request while there is a channel or group to announce. Setting the
 * subscriptions stores the names and starts or stops the timer; each timer run sends one beat and
 * schedules the next, so the chain goes on until the generation changes. Answers pass the
 * configured notification filter before they reach the sink.
 */
#include "Platform/Net/PubSub/PubSubHeartbeat.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Net/PubSub/PubSubCall.h"
#include "Platform/Net/PubSub/PubSubSubscriptions.h"
#include "Platform/Net/PubSub/PubSubURLBuilder.h"

namespace platform {

namespace {

// Heartbeat answers are a few bytes.
constexpr size_t kMaximumHeartbeatAnswerSize = 64 * 1024;

} // namespace

PubSubHeartbeat::PubSubHeartbeat(PubSubConfiguration configuration,
                                 std::shared_ptr<DispatchQueue> workQueue, StatusSink sink)
    : configuration_(std::move(configuration)), workQueue_(std::move(workQueue)),
      sink_(std::move(sink)) {}

void PubSubHeartbeat::setSubscriptions(const PubSubSubscriptions& subscriptions) {
    channels_ = PubSubSubscriptions::withoutPresenceNames(subscriptions.channels());
    groups_ = PubSubSubscriptions::withoutPresenceNames(subscriptions.groups());
    // The names are stored even without a positive interval, but then no timer is started.
    if (configuration_.presenceHeartbeatInterval <= 0) return;
    // While a timer is pending, new names only replace the lists: the next beat carries them and
    // the rhythm is not restarted.
    if (channels_.empty() && groups_.empty())
        stop();
    else if (!scheduled_)
        schedule();
}

void PubSubHeartbeat::stop() {
    // A call already waiting on the queue is made stale, not withdrawn: it captured, say, 3, finds
    // 4 and returns. Starting again after a stop therefore does not leave two chains running.
    ++generation_;
    scheduled_ = false;
}

void PubSubHeartbeat::schedule() {
    scheduled_ = true;
    // The first beat comes one full interval after the start, not at once.
    workQueue_->after(static_cast<double>(configuration_.presenceHeartbeatInterval),
                      [weak = weak_from_this(), generation = generation_] {
                          // The weak pointer keeps a waiting timer from holding the heartbeat
                          // alive.
                          auto self = weak.lock();
                          if (!self || self->generation_ != generation) return;
                          self->beat();
                          self->schedule();
                      });
}

void PubSubHeartbeat::beat() {
    PubSubURLBuilder urls(configuration_, configuration_.authKey);
    PubSubCall::start(
        PubSubOperation::Heartbeat,
        PubSubCall::request(urls.heartbeat(channels_, groups_), configuration_.requestTimeout,
                            kMaximumHeartbeatAnswerSize),
        workQueue_,
        [weak = weak_from_this(), channels = channels_,
         groups = groups_](const PubSubStatus& answer, std::shared_ptr<const JSONDocument>) {
            auto self = weak.lock();
            if (!self || !self->reports(answer)) return;
            PubSubStatus status = answer;
            // An answer that names nothing gets the names its beat was sent for. They were
            // captured at sending because the members may have changed since.
            if (status.affectedChannels.empty() && status.affectedChannelGroups.empty()) {
                status.affectedChannels = channels;
                status.affectedChannelGroups = groups;
            }
            self->sink_(std::move(status));
        });
}

bool PubSubHeartbeat::reports(const PubSubStatus& status) const {
    switch (configuration_.heartbeatNotifications) {
    case PubSubHeartbeatNotifications::None:
        return false;
    case PubSubHeartbeatNotifications::Failures:
        return status.isError;
    case PubSubHeartbeatNotifications::Successes:
        return !status.isError;
    case PubSubHeartbeatNotifications::All:
        return true;
    }
    // Reached only by a value outside the enumerators.
    return false;
}

} // namespace platform
