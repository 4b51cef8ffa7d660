/*
 * Queues tasks under one mutex and grows the set of threads as needed; each thread loops in work
 * until shutdown finds the queue empty.
 */
#include "Server/Core/ElasticThreadPool.h"

namespace server {

ElasticThreadPool::~ElasticThreadPool() {
    shutdown();
}

void ElasticThreadPool::enqueue(std::function<void()> task) {
    bool waits = false;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        // An idle thread already notified still counts as idle until it wakes, so the count is
        // compared with the whole queue: with 1 idle thread and 2 queued tasks, another thread is
        // started.
        if (idle_ < tasks_.size()) {
            if (threads_.size() < maximumThreads_)
                threads_.emplace_back([this] { work(); });
            else
                waits = true;
        }
        available_.notify_one();
    }
    if (waits && waiting_) waiting_();
}

bool ElasticThreadPool::hasWaitingTasks() {
    std::lock_guard lock(mutex_);
    return idle_ < tasks_.size() && threads_.size() >= maximumThreads_;
}

void ElasticThreadPool::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        shuttingDown_ = true;
        // Swapping the threads out allows joining without the lock, and a repeated call, as from
        // the destructor, does not join them twice.
        threads.swap(threads_);
    }
    available_.notify_all();
    for (auto& thread : threads)
        thread.join();
}

void ElasticThreadPool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        available_.wait(lock, [this] { return !tasks_.empty() || shuttingDown_; });
        --idle_;
        // Reached only when shutting down, so queued tasks are finished first.
        if (tasks_.empty()) return;
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        // Runs unlocked so others can enqueue; an exception escaping the task would end the
        // process.
        task();
        lock.lock();
    }
}

} // namespace server
