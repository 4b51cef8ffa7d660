#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

// Runs tasks on up to `maximumThreads` threads, started only when no idle one can take a task;
// tasks beyond that wait in order, and each that must wait is told to `waiting` (outside the
// pool's lock), which may end a running task early. Idle threads stay for the next tasks.
class ElasticThreadPool final : public httplib::TaskQueue {
public:
    explicit ElasticThreadPool(size_t maximumThreads, std::function<void()> waiting = nullptr)
        : maximumThreads_(maximumThreads), waiting_(std::move(waiting)) {}
    ~ElasticThreadPool() override;

    void enqueue(std::function<void()> task) override;
    // Whether tasks wait with every thread started and none idle.
    bool hasWaitingTasks();
    // Runs the tasks already queued, then ends every thread.
    void shutdown() override;

private:
    void work();

    const size_t maximumThreads_;
    const std::function<void()> waiting_;
    std::mutex mutex_;
    std::condition_variable available_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool shuttingDown_ = false;
};

} // namespace server
