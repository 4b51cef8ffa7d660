#pragma once

#include <atomic>
#include <functional>

namespace platform {

// One unit of work for an OperationQueue. Cancelling an operation that has not started keeps its
// block from ever running; a running block may look at isCancelled() to stop early.
class Operation {
public:
    explicit Operation(std::function<void()> block);
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }
    bool isExecuting() const { return executing_; }
    bool isFinished() const { return finished_; }

    // Runs the block unless cancelled, then marks the operation finished. Called by the queue.
    void start();

private:
    std::function<void()> block_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> executing_{false};
    std::atomic<bool> finished_{false};
};

} // namespace platform
