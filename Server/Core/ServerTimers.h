#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace server {

// The server's own clock-driven work, run one task at a time on a thread of its own: the earliest
// due first, and tasks due at the same moment in the order they were scheduled, so work scheduled
// with no delay runs in order. Thread-safe.
class ServerTimers {
public:
    using Clock = std::chrono::steady_clock;

    ServerTimers();
    // Drops what is still pending.
    ~ServerTimers();
    ServerTimers(const ServerTimers&) = delete;
    ServerTimers& operator=(const ServerTimers&) = delete;

    // Ignored once stopped.
    void schedule(Clock::duration delay, std::function<void()> task);
    // Waits for the running task, drops the pending ones and refuses new ones.
    void stop();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    // (due, order of scheduling) → task
    std::map<std::pair<Clock::time_point, uint64_t>, std::function<void()>> tasks_;
    uint64_t scheduled_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace server
