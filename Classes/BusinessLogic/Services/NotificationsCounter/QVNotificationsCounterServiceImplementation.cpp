/*
 * Keeps the two unread counts and shows their sum on the application badge. Every change to them
 * goes through changeCounts(), which collects changes under mutex_, applies them in an operation
 * on a serial queue and then sets the badge on the main queue. The queue also marks the session:
 * setup() creates it, reset() removes it, and work that finds another queue in place is discarded.
 * Without a queue, changes are dropped and the server is not asked.
 */
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterServiceImplementation.h"

#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVUnreadNotificationsCountRequest.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/OperationQueue.h"

#include <algorithm>

void QVNotificationsCounterServiceImplementation::updateCountOfUnreadMessages(int64_t count) {
    changeCounts([count](Counts& counts) { counts.messages = count; });
}

void QVNotificationsCounterServiceImplementation::increaseCountOfUnreadMessagesBy(int64_t count) {
    changeCounts([count](Counts& counts) { counts.messages += count; });
}

void QVNotificationsCounterServiceImplementation::decreaseCountOfUnreadMessagesBy(int64_t count) {
    changeCounts([count](Counts& counts) {
        // Stops at 0: 3 unread messages less 5 gives 0, not -2.
        counts.messages = std::max<int64_t>(counts.messages - count, 0);
    });
}

void QVNotificationsCounterServiceImplementation::updateCountOfUnreadNotifications(int64_t count) {
    changeCounts([count](Counts& counts) { counts.notifications = count; });
}

void QVNotificationsCounterServiceImplementation::increaseCountOfUnreadNotificationsBy(
    int64_t count) {
    changeCounts([count](Counts& counts) { counts.notifications += count; });
}

void QVNotificationsCounterServiceImplementation::decreaseCountOfUnreadNotificationsBy(
    int64_t count) {
    changeCounts([count](Counts& counts) {
        counts.notifications = std::max<int64_t>(counts.notifications - count, 0);
    });
}

void QVNotificationsCounterServiceImplementation::setup() {
    auto queue = std::make_shared<platform::OperationQueue>();
    // One operation at a time, so that sums are computed, and handed to the main queue, in the
    // order of the changes.
    queue->setMaxConcurrentOperationCount(1);
    std::lock_guard lock(mutex_);
    operationsQueue_ = std::move(queue);
}

void QVNotificationsCounterServiceImplementation::refreshNotificationsCountFromServer() {
    if (!currentQueue()) return;
    // The weak pointer lets the service go away while the request runs; the answer is then
    // ignored.
    request<QVUnreadNotificationsCountRequest>()->perform(
        [weak = weak_from_this()](int64_t messages, int64_t notifications,
                                  std::optional<QVError> error) {
            auto self = weak.lock();
            if (!self) return;
            if (error) return self->scheduleRetry();
            // A success ends the run of failures, so a later failure starts again from the first
            // delay.
            self->retryBackoff_.reset();
            // Both counts are set in one change, so the badge never shows a new value of one with
            // an old value of the other. If the counter has been reset and not set up again,
            // changeCounts() drops the answer.
            self->changeCounts([messages, notifications](Counts& counts) {
                counts.messages = messages;
                counts.notifications = notifications;
            });
        });
}

// Badge updates already on their way to the main queue cannot undo this 0, because they compare
// their queue with the current one first.
void QVNotificationsCounterServiceImplementation::reset() {
    platform::Application::shared()->setApplicationIconBadgeNumber(0);
    std::shared_ptr<platform::OperationQueue> queue;
    {
        std::lock_guard lock(mutex_);
        queue = std::exchange(operationsQueue_, nullptr);
        // The counts are the member's: the next one starts from none.
        counts_ = {};
        // Has to be emptied together with the queue: a change left here would make the next one
        // look like part of a burst, and no operation would be queued for it.
        pendingChanges_.clear();
    }
    // Cancelled after the lock is released, as the operations take the same mutex.
    if (queue) queue->cancelAllOperations();
    retryBackoff_.reset();
}

void QVNotificationsCounterServiceImplementation::updateApplicationBadgeNumber() {
    // A change that alters nothing still makes the operation compute the sum and set the badge
    // again.
    changeCounts([](Counts&) {});
}

// Moves the number on the badge without touching the counts, so it lasts only until the next
// applied change. With counts adding up to 4, raising the badge by 2 shows 6, and the next change
// returns it to the sum.
void QVNotificationsCounterServiceImplementation::increaseRawBadgeValueBy(int64_t value) {
    auto application = platform::Application::shared();
    application->setApplicationIconBadgeNumber(application->applicationIconBadgeNumber() + value);
}

void QVNotificationsCounterServiceImplementation::decreaseRawBadgeValueBy(int64_t value) {
    increaseRawBadgeValueBy(-value);
}

// Allows one waiting retry per queue: further failures return early while retryFor_ still names
// the current queue. No retry is made when the backoff yields no delay.
void QVNotificationsCounterServiceImplementation::scheduleRetry() {
    auto queue = currentQueue();
    if (!queue || retryFor_.lock() == queue) return;
    auto delay = retryBackoff_.nextDelay();
    if (!delay) return;
    retryFor_ = queue;
    std::weak_ptr<platform::OperationQueue> weakQueue = queue;
    platform::DispatchQueue::main()->after(*delay, [weak = weak_from_this(), weakQueue] {
        auto self = weak.lock();
        auto madeFor = weakQueue.lock();
        if (!self || !madeFor) return;
        // Cleared before the new request, because otherwise its failure would find a retry still
        // marked as waiting and schedule none.
        if (self->retryFor_.lock() == madeFor) self->retryFor_.reset();
        // A retry made before a reset must not ask on behalf of the next setup, hence the
        // comparison of queues.
        if (self->currentQueue() == madeFor) self->refreshNotificationsCountFromServer();
    });
}

int64_t QVNotificationsCounterServiceImplementation::unreadMessagesCount() const {
    std::lock_guard lock(mutex_);
    return counts_.messages;
}

int64_t QVNotificationsCounterServiceImplementation::unreadNotificationsCount() const {
    std::lock_guard lock(mutex_);
    return counts_.notifications;
}

// Three increases by 1 issued at once on 5 messages and 2 notifications queue one operation; it
// applies all three, giving 8 messages and a badge of 10.
void QVNotificationsCounterServiceImplementation::changeCounts(
    std::function<void(Counts&)> change) {
    std::shared_ptr<platform::OperationQueue> queue;
    {
        std::lock_guard lock(mutex_);
        if (!operationsQueue_) return;
        pendingChanges_.push_back(std::move(change));
        // The operation queued for the first pending change applies every one queued behind it:
        // a burst of live messages costs one hand-off to the queue, not one each.
        if (pendingChanges_.size() > 1) return;
        queue = operationsQueue_;
    }
    std::weak_ptr<platform::OperationQueue> weakQueue = queue;
    queue->addOperationWithBlock([weak = weak_from_this(), weakQueue] {
        auto self = weak.lock();
        if (!self) return;
        int64_t sum = 0;
        {
            std::lock_guard lock(self->mutex_);
            // If a later setup has installed another queue, the pending changes belong to that one
            // and are left alone.
            if (self->operationsQueue_ != weakQueue.lock()) return;
            // These run with mutex_ held, so a change may only touch the counts it is given;
            // calling a method that locks would deadlock.
            for (const auto& pending : self->pendingChanges_)
                pending(self->counts_);
            self->pendingChanges_.clear();
            sum = self->counts_.messages + self->counts_.notifications;
        }
        // The badge is set after the lock is released, so a reset can come in between; the queue
        // is therefore compared once more on the main queue.
        platform::DispatchQueue::main()->async([weak, weakQueue, sum] {
            auto owner = weak.lock();
            auto applied = weakQueue.lock();
            if (owner && applied && owner->currentQueue() == applied)
                platform::Application::shared()->setApplicationIconBadgeNumber(sum);
        });
    });
}

// Returns an owning copy taken under the lock, so the queue stays valid for the caller even if
// reset() drops it meanwhile.
std::shared_ptr<platform::OperationQueue>
QVNotificationsCounterServiceImplementation::currentQueue() const {
    std::lock_guard lock(mutex_);
    return operationsQueue_;
}
