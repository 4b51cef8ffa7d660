#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace platform {

// Runs a block once per guard, however many threads race to it; the others wait until it has
// run. A block that throws has not run, so the next caller tries again.
class OnceGuard {
public:
    OnceGuard() = default;
    OnceGuard(const OnceGuard&) = delete;
    OnceGuard& operator=(const OnceGuard&) = delete;

    void run(const std::function<void()>& block);

private:
    std::mutex mutex_;
    std::atomic<bool> done_{false};
};

} // namespace platform
