/*
 * Moves operations from a waiting queue to a running list and hands them to the thread pool.
 * Adding an operation, setting the limit and finishing an operation each lead to
 * startReadyOperations(), which fills the free places. One mutex guards both lists and the limit,
 * and is released before operations are submitted or run.
 */
#include "Platform/Foundation/OperationQueue.h"

#include "Platform/Foundation/Operation.h"
#include "Platform/Foundation/ThreadPool.h"

#include <algorithm>

namespace platform {

int64_t OperationQueue::maxConcurrentOperationCount() const {
    std::lock_guard lock(mutex_);
    return maxConcurrentOperationCount_;
}

void OperationQueue::setMaxConcurrentOperationCount(int64_t count) {
    {
        std::lock_guard lock(mutex_);
        maxConcurrentOperationCount_ = count;
    }
    startReadyOperations();
}

void OperationQueue::addOperation(std::shared_ptr<Operation> operation) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(operation));
    }
    startReadyOperations();
}

std::shared_ptr<Operation> OperationQueue::addOperationWithBlock(std::function<void()> block) {
    auto operation = std::make_shared<Operation>(std::move(block));
    addOperation(operation);
    return operation;
}

void OperationQueue::cancelAllOperations() {
    std::deque<std::shared_ptr<Operation>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(waiting_);
        for (auto& operation : running_)
            operation->cancel();
    }
    for (auto& operation : dropped) {
        operation->cancel();
        // On a cancelled operation start() skips the block but releases it and marks the operation
        // finished.
        operation->start();
    }
    // With a limit of 0 nothing runs, so no run() would wake a waiter after the waiting queue is
    // emptied.
    allFinished_.notify_all();
}

void OperationQueue::waitUntilAllOperationsAreFinished() {
    std::unique_lock lock(mutex_);
    allFinished_.wait(lock, [this] { return waiting_.empty() && running_.empty(); });
}

size_t OperationQueue::operationCount() const {
    std::lock_guard lock(mutex_);
    return waiting_.size() + running_.size();
}

void OperationQueue::startReadyOperations() {
    std::vector<std::shared_ptr<Operation>> ready;
    {
        std::lock_guard lock(mutex_);
        auto hasRoom = [this] {
            // A negative count means no limit. With a limit of 2 and one running, one more moves
            // over, then 2 < 2 ends the loop.
            return maxConcurrentOperationCount_ < 0 ||
                   static_cast<int64_t>(running_.size()) < maxConcurrentOperationCount_;
        };
        while (!waiting_.empty() && hasRoom()) {
            // Counted as running before the pool picks it up, so concurrent calls cannot overfill
            // the limit.
            running_.push_back(std::move(waiting_.front()));
            waiting_.pop_front();
            ready.push_back(running_.back());
        }
    }
    for (auto& operation : ready) {
        ThreadPool::shared().submit(QueuePriority::Default, [self = shared_from_this(), operation] {
            self->run(operation);
        });
    }
}

void OperationQueue::run(const std::shared_ptr<Operation>& operation) {
    operation->start();
    bool idle = false;
    {
        std::lock_guard lock(mutex_);
        running_.erase(std::find(running_.begin(), running_.end(), operation));
        idle = waiting_.empty() && running_.empty();
    }
    if (idle) allFinished_.notify_all();
    startReadyOperations();
}

} // namespace platform
