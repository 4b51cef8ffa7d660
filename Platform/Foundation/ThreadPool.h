#pragma once

#include "Platform/Foundation/DispatchQueue.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

// Worker threads behind the queues. It grows whenever queued jobs outnumber idle workers, so a
// block that waits on a semaphore never starves the blocks it waits for.
class ThreadPool {
public:
    static ThreadPool& shared();
    // A block of a concurrent queue; once kMaxThreads workers exist it waits for one to be free.
    void submit(QueuePriority priority, std::function<void()> job);
    // The drain of a serial queue, which callers of sync may be waiting for: it goes before every
    // other job and gets a worker even past kMaxThreads (the platform's overcommitting queues),
    // so that waiting on a serial queue never depends on a busy pool.
    void submitOvercommitting(std::function<void()> job);

private:
    ThreadPool() = default;
    // With the lock held: whether a new worker must start for the jobs now queued.
    bool needsWorker(bool overcommitting);
    void startWorker();
    void work();

    static constexpr int kMaxThreads = 64;
    std::mutex mutex_;
    std::condition_variable available_;
    std::deque<std::function<void()>> overcommittingJobs_;
    std::array<std::deque<std::function<void()>>, 4> jobs_;
    int threads_ = 0;
    int idle_ = 0;
};

} // namespace platform
