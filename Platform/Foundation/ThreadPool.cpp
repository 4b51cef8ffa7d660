#include "Platform/Foundation/ThreadPool.h"

#include <thread>

namespace platform {

ThreadPool& ThreadPool::shared() {
    // Never destroyed: detached workers may outlive static destruction at exit.
    static ThreadPool* pool = new ThreadPool();
    return *pool;
}

void ThreadPool::submit(QueuePriority priority, std::function<void()> job) {
    bool spawn = false;
    {
        std::lock_guard lock(mutex_);
        jobs_[static_cast<size_t>(priority)].push_back(std::move(job));
        // Idle workers stay counted until they take a job, so every queued job needs one of its
        // own: a job that blocks must never sit in front of the job it waits for.
        size_t queued = 0;
        for (auto& queue : jobs_)
            queued += queue.size();
        if (queued > static_cast<size_t>(idle_) && threads_ < kMaxThreads) {
            ++threads_;
            spawn = true;
        }
    }
    if (spawn) {
        std::thread([this] { work(); }).detach();
    } else {
        available_.notify_one();
    }
}

void ThreadPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            available_.wait(lock, [this] {
                for (auto& queue : jobs_)
                    if (!queue.empty()) return true;
                return false;
            });
            --idle_;
            for (auto& queue : jobs_) {
                if (queue.empty()) continue;
                job = std::move(queue.front());
                queue.pop_front();
                break;
            }
        }
        job();
    }
}

} // namespace platform
