#pragma once

#include "Platform/Foundation/DispatchQueue.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

// Worker threads behind the global queues. It grows whenever queued jobs outnumber idle workers,
// so a block that waits on a semaphore never starves the blocks it waits for.
class ThreadPool {
public:
    static ThreadPool& shared();
    void submit(QueuePriority priority, std::function<void()> job);

private:
    ThreadPool() = default;
    void work();

    static constexpr int kMaxThreads = 64;
    std::mutex mutex_;
    std::condition_variable available_;
    std::array<std::deque<std::function<void()>>, 4> jobs_;
    int threads_ = 0;
    int idle_ = 0;
};

} // namespace platform
