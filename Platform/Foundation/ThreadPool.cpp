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
        spawn = needsWorker(false);
    }
    if (spawn) {
        startWorker();
    } else {
        available_.notify_one();
    }
}

void ThreadPool::submitOvercommitting(std::function<void()> job) {
    bool spawn = false;
    {
        std::lock_guard lock(mutex_);
        overcommittingJobs_.push_back(std::move(job));
        spawn = needsWorker(true);
    }
    if (spawn) {
        startWorker();
    } else {
        available_.notify_one();
    }
}

bool ThreadPool::needsWorker(bool overcommitting) {
    // Idle workers stay counted until they take a job, so every queued job needs one of its own:
    // a job that blocks must never sit in front of the job it waits for. Workers take the
    // overcommitting jobs first, so only those count towards a worker past the limit.
    size_t queued = overcommittingJobs_.size();
    if (!overcommitting) {
        for (auto& queue : jobs_)
            queued += queue.size();
    }
    if (queued <= static_cast<size_t>(idle_)) return false;
    if (!overcommitting && threads_ >= kMaxThreads) return false;
    ++threads_;
    return true;
}

void ThreadPool::startWorker() {
    std::thread([this] { work(); }).detach();
}

void ThreadPool::work() {
    auto hasJob = [this] {
        if (!overcommittingJobs_.empty()) return true;
        for (auto& queue : jobs_)
            if (!queue.empty()) return true;
        return false;
    };
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            available_.wait(lock, hasJob);
            --idle_;
            auto* from = &overcommittingJobs_;
            for (auto& queue : jobs_) {
                if (!from->empty()) break;
                from = &queue;
            }
            job = std::move(from->front());
            from->pop_front();
        }
        job();
    }
}

} // namespace platform
