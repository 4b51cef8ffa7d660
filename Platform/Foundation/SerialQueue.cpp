#include "Platform/Foundation/SerialQueue.h"

#include "Platform/Foundation/CurrentQueueScope.h"
#include "Platform/Foundation/ThreadPool.h"

namespace platform {

SerialQueue::SerialQueue(std::string label) : label_(std::move(label)) {}

void SerialQueue::async(std::function<void()> block) {
    bool start = false;
    {
        std::lock_guard lock(mutex_);
        items_.push_back({std::move(block)});
        start = !owned_;
        owned_ = true;
    }
    if (start) startDrain();
}

bool SerialQueue::isCurrent() const {
    return CurrentQueueScope::isRunning(this);
}

void SerialQueue::runAndWait(const std::function<void()>& block) {
    {
        std::unique_lock lock(mutex_);
        if (owned_) {
            Turn turn;
            items_.push_back({nullptr, &turn});
            turn.granted.wait(lock, [&] { return turn.isGranted; });
        } else {
            owned_ = true;
        }
    }
    // The queue is this thread's until the block has run, thrown or not.
    struct Release {
        SerialQueue& queue;
        ~Release() {
            bool drainNeeded = false;
            {
                std::lock_guard lock(queue.mutex_);
                drainNeeded = !queue.passOn();
            }
            if (drainNeeded) queue.startDrain();
        }
    } release{*this};
    CurrentQueueScope scope(this);
    block();
}

void SerialQueue::startDrain() {
    // The drain keeps the queue alive until it has passed the queue on.
    ThreadPool::shared().submitOvercommitting(
        [self = std::static_pointer_cast<SerialQueue>(shared_from_this())] { self->drain(); });
}

void SerialQueue::drain() {
    CurrentQueueScope scope(this);
    for (;;) {
        std::function<void()> block;
        {
            std::lock_guard lock(mutex_);
            if (passOn()) return;
            block = std::move(items_.front().block);
            items_.pop_front();
        }
        block();
    }
}

bool SerialQueue::passOn() {
    if (items_.empty()) {
        owned_ = false;
        return true;
    }
    Turn* turn = items_.front().turn;
    if (!turn) return false;
    items_.pop_front();
    turn->isGranted = true;
    // Under the lock: the waiting caller's turn lives on its stack until it sees the grant.
    turn->granted.notify_one();
    return true;
}

} // namespace platform
