/*
 * Runs scheduled tasks on one worker thread, which sleeps until the earliest is due or a change
 * wakes it. The mutex guards the task map and the stop flag, and `schedule` and `stop` signal the
 * worker after changing them.
 */
#include "Server/Core/ServerTimers.h"

namespace server {

// The thread starts at once, so `thread_` must stay the last member declared: `run` uses all the
// others.
ServerTimers::ServerTimers() : thread_([this] { run(); }) {}

ServerTimers::~ServerTimers() {
    stop();
}

void ServerTimers::schedule(Clock::duration delay, std::function<void()> task) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    tasks_.emplace(std::make_pair(Clock::now() + delay, scheduled_++), std::move(task));
    changed_.notify_one();
}

void ServerTimers::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
        changed_.notify_one();
    }
    // A task may call `stop` itself; a thread cannot join itself, so the wait is skipped there.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void ServerTimers::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            changed_.wait(lock);
            continue;
        }
        auto first = tasks_.begin();
        if (first->first.first > Clock::now()) {
            // A copy: stop() may clear the tasks while this waits.
            const auto due = first->first.first;
            changed_.wait_until(lock, due);
            continue;
        }
        auto task = std::move(first->second);
        tasks_.erase(first);
        // Unlocked while the task runs, so that it can schedule further tasks without deadlock.
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace server
