#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace platform {

// A counting semaphore that any thread may signal, including one that never waited on it.
class Semaphore {
public:
    explicit Semaphore(int64_t value = 0);
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    void signal();
    // Takes one permit, waiting at most `timeoutSeconds` of real time (forever without one or
    // with infinity); false when the time ran out. A timeout of 0 (or negative, or NaN) is a
    // non-blocking try.
    bool wait(std::optional<double> timeoutSeconds = std::nullopt);

private:
    std::mutex mutex_;
    std::condition_variable signalled_;
    int64_t value_;
};

} // namespace platform
