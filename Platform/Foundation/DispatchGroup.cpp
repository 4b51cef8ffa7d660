/*
 * Counts outstanding work and lets waiters and stored blocks go when the count returns to zero.
 * notify() stores its block while work is outstanding, and the leave() that reaches zero posts the
 * stored blocks to their queues. Each enter() must come before its leave().
 */
#include "Platform/Foundation/DispatchGroup.h"

#include "Platform/Foundation/Delay.h"
#include "Platform/Foundation/DispatchQueue.h"

#include <stdexcept>

namespace platform {

void DispatchGroup::enter() {
    std::lock_guard lock(mutex_);
    ++count_;
}

void DispatchGroup::leave() {
    std::vector<std::pair<std::shared_ptr<DispatchQueue>, std::function<void()>>> due;
    {
        std::lock_guard lock(mutex_);
        if (count_ == 0) throw std::logic_error("DispatchGroup: leave without a matching enter");
        if (--count_ > 0) return;
        // Empties the list, so each block is posted once, and lets the posting happen after the
        // lock is released.
        due.swap(notifications_);
        // Under the lock: a waiter may destroy the group as soon as it sees the count at zero.
        empty_.notify_all();
    }
    // Touches only the local list, since a waiter may have destroyed the group by now.
    for (auto& [queue, block] : due)
        queue->async(std::move(block));
}

void DispatchGroup::notify(std::shared_ptr<DispatchQueue> queue, std::function<void()> block) {
    {
        std::lock_guard lock(mutex_);
        // Tested and stored under one lock, so the last leave() cannot slip in between and strand
        // the block.
        if (count_ > 0) {
            notifications_.emplace_back(std::move(queue), std::move(block));
            return;
        }
    }
    queue->async(std::move(block));
}

bool DispatchGroup::wait(std::optional<double> timeoutSeconds) {
    std::unique_lock lock(mutex_);
    auto isEmpty = [this] { return count_ == 0; };
    // No timeout and an infinite one both become nullopt here, which means waiting without limit.
    const auto timeout = timeoutSeconds ? delayFromSeconds(*timeoutSeconds) : std::nullopt;
    if (!timeout) {
        empty_.wait(lock, isEmpty);
        return true;
    }
    // Returns false if work is still outstanding at the timeout; a timeout of zero or less just
    // polls.
    return empty_.wait_for(lock, *timeout, isEmpty);
}

} // namespace platform
