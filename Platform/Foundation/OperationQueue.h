#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class Operation;

// Runs operations on the thread pool, in the order they were added, at most
// maxConcurrentOperationCount at a time (1 makes it serial, 0 holds everything back). Must live in
// a std::shared_ptr: a queue with work left stays alive until that work has run.
class OperationQueue : public std::enable_shared_from_this<OperationQueue> {
public:
    // No limit of its own: the thread pool decides.
    static constexpr int64_t kDefaultMaxConcurrentOperationCount = -1;

    OperationQueue() = default;
    OperationQueue(const OperationQueue&) = delete;
    OperationQueue& operator=(const OperationQueue&) = delete;

    int64_t maxConcurrentOperationCount() const;
    void setMaxConcurrentOperationCount(int64_t count);

    void addOperation(std::shared_ptr<Operation> operation);
    std::shared_ptr<Operation> addOperationWithBlock(std::function<void()> block);
    // Operations not yet started never run; running ones are told through isCancelled().
    void cancelAllOperations();
    // Blocks until every operation added so far has finished. Never call from one of them.
    void waitUntilAllOperationsAreFinished();
    // Operations waiting or running.
    size_t operationCount() const;

private:
    void startReadyOperations();
    void run(const std::shared_ptr<Operation>& operation);

    mutable std::mutex mutex_;
    std::condition_variable allFinished_;
    std::deque<std::shared_ptr<Operation>> waiting_;
    std::vector<std::shared_ptr<Operation>> running_;
    int64_t maxConcurrentOperationCount_ = kDefaultMaxConcurrentOperationCount;
};

} // namespace platform
