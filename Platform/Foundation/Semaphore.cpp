#include "Platform/Foundation/Semaphore.h"

#include "Platform/Foundation/Delay.h"

namespace platform {

Semaphore::Semaphore(int64_t value) : value_(value) {}

void Semaphore::signal() {
    std::lock_guard lock(mutex_);
    ++value_;
    // Under the lock: a waiter may destroy the semaphore as soon as it has taken the permit.
    signalled_.notify_one();
}

bool Semaphore::wait(std::optional<double> timeoutSeconds) {
    std::unique_lock lock(mutex_);
    auto available = [this] { return value_ > 0; };
    const auto timeout = timeoutSeconds ? delayFromSeconds(*timeoutSeconds) : std::nullopt;
    if (!timeout) {
        signalled_.wait(lock, available);
    } else if (!signalled_.wait_for(lock, *timeout, available)) {
        return false;
    }
    --value_;
    return true;
}

} // namespace platform
